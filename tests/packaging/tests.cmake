# The Debian package built from this tree, unpacked into a scratch root and run (needs the window).
if(TARGET quillmont)
  add_test(NAME packaging.install
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging ${CMAKE_CURRENT_LIST_DIR}/day.txt)
  set_tests_properties(packaging.install PROPERTIES LABELS nosan)
endif()
add_test(NAME packaging.manual_lists
         COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DMAN=${CMAKE_SOURCE_DIR}/packaging/man
                 -P ${CMAKE_CURRENT_LIST_DIR}/manual_lists.cmake)
