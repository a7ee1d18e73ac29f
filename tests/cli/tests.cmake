# Bad values on the command line: status 2, the usage on stderr after a line naming the value.
add_test(NAME cli.bad_values
         COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:quillmont-headless>
                 -DGAME=$<$<TARGET_EXISTS:quillmont>:$<TARGET_FILE:quillmont>>
                 -P ${CMAKE_CURRENT_LIST_DIR}/bad_values.cmake)
