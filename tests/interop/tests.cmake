# Mono interoperability of the save codec (BinaryFormatter reads our saves, we read its), over
# the sample save record and over the game's own record of a new game.
set(QM_INTEROP_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(qm_interop_tool ${QM_INTEROP_DIR}/InteropTool.cpp ${QM_INTEROP_DIR}/InteropText.cpp)
target_include_directories(qm_interop_tool PRIVATE ${QM_INTEROP_DIR})
target_link_libraries(qm_interop_tool PRIVATE quillmont_headless_platform)

function(qm_interop_tests name)   # name, then the tool's options
  set(work ${CMAKE_CURRENT_BINARY_DIR}/interop-${name})
  foreach(mode setup mono-reads-ours ours-read-mono)
    add_test(NAME interop.${name}.${mode}
             COMMAND bash ${QM_INTEROP_DIR}/run.sh ${mode} ${work} $<TARGET_FILE:qm_interop_tool> ${ARGN})
    set_tests_properties(interop.${name}.${mode} PROPERTIES LABELS nosan)
  endforeach()
  set_tests_properties(interop.${name}.setup PROPERTIES FIXTURES_SETUP qm_interop_${name})
  set_tests_properties(interop.${name}.mono-reads-ours interop.${name}.ours-read-mono
                       PROPERTIES FIXTURES_REQUIRED qm_interop_${name})
endfunction()

qm_interop_tests(sample)
qm_interop_tests(game --game ${CMAKE_CURRENT_BINARY_DIR}/interop-game-data)
