# The floors of the source tree, checked on every test run.
add_test(NAME layering.includes
         COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -DREADME=${CMAKE_SOURCE_DIR}/README.md
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)
