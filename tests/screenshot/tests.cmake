# Screenshot and input tests of the real window, drawn into memory by SDL's offscreen video
# driver with the software renderer (no display needed).
if(TARGET quillmont_window)
  file(GLOB QM_SCREENSHOT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(quillmont_window_tests ${QM_SCREENSHOT_TESTS})
  target_include_directories(quillmont_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(quillmont_window_tests PRIVATE quillmont_window quillmont_headless_platform GTest::gtest GTest::gtest_main)
  target_compile_options(quillmont_window_tests PRIVATE -Wall -Wextra)
  # The PNGs of the last run are kept here for a person to look at.
  target_compile_definitions(quillmont_window_tests PRIVATE QM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots"
                                                          QM_TEST_SOURCE="${CMAKE_SOURCE_DIR}/tests")
  gtest_discover_tests(quillmont_window_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS nosan)
endif()

# kill -ABRT / kill -SEGV of the running window leave a crash report folder.
if(TARGET quillmont AND TARGET quillmont-save)
  add_test(NAME window.crash_signals
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/crash_signals.sh $<TARGET_FILE:quillmont>
                   $<TARGET_FILE:quillmont-headless> $<TARGET_FILE:quillmont-save> ${CMAKE_CURRENT_BINARY_DIR}/crash-signals)
  set_tests_properties(window.crash_signals PROPERTIES LABELS nosan TIMEOUT 120)
endif()

# Without a sound device the window says so once and runs silent.
if(TARGET quillmont)
  add_test(NAME window.quiet_audio
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/quiet_audio.sh $<TARGET_FILE:quillmont> ${CMAKE_CURRENT_BINARY_DIR}/quiet-audio)
  set_tests_properties(window.quiet_audio PROPERTIES LABELS nosan TIMEOUT 60)
endif()
