add_test(NAME savetool.round_trip
         COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:quillmont-headless> -DTOOL=$<TARGET_FILE:quillmont-save>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/savetool -P ${CMAKE_CURRENT_LIST_DIR}/round_trip.cmake)
