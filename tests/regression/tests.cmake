# Regression runs from late-game fixture saves: NAME.save becomes slot 1, NAME.txt plays it
# on, and its short result must match NAME.expected exactly (the scenario runner).
file(GLOB QM_REGRESSIONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
foreach(script ${QM_REGRESSIONS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME regression.${name}
           COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:quillmont-headless> -DSCRIPT=${script}
                   -DEXPECTED=${CMAKE_CURRENT_LIST_DIR}/${name}.expected
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/regression-${name}
                   -P ${CMAKE_SOURCE_DIR}/tests/run_scenario.cmake)
endforeach()
