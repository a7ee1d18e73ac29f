# Every command the driver and the save tool run and every option a program takes has its entry
# in the program's manual page (a word of a .B, .BI or .BR line there).
# Usage: cmake -DSRC=… -DMAN=… -P manual_lists.cmake
cmake_minimum_required(VERSION 3.25)
set(bad "")

# The words of the bold lines of PAGE, with "\-" read as "-".
function(bold_words page out)
  file(STRINGS ${page} lines REGEX "^\\.B[IR]? ")
  set(words "")
  foreach(l ${lines})
    string(REGEX REPLACE "^\\.B[IR]? " "" l "${l}")
    string(REPLACE "\\-" "-" l "${l}")
    string(REGEX REPLACE "[\" ]+" ";" l "${l}")
    list(APPEND words ${l})
  endforeach()
  set(${out} ${words} PARENT_SCOPE)
endfunction()

# Fails for each name that REGEX's first group finds in SOURCE and PAGE does not list.
function(expect_listed source regex page)
  file(READ ${source} code)
  string(REGEX MATCHALL "${regex}" found "${code}")
  bold_words(${page} words)
  foreach(f ${found})
    string(REGEX REPLACE "${regex}" "\\1" name "${f}")
    if(NOT name IN_LIST words)
      list(APPEND bad "${page} does not list '${name}' of ${source}")
    endif()
  endforeach()
  set(bad ${bad} PARENT_SCOPE)
endfunction()

expect_listed(${SRC}/platform/headless/Driver.cpp "cmd == \"([a-z-]+)\"" ${MAN}/quillmont-headless.6.in)
expect_listed(${SRC}/app/headless_main.cpp "a == \"(--[a-z-]+)\"" ${MAN}/quillmont-headless.6.in)
expect_listed(${SRC}/app/game_main.cpp "a == \"(--[a-z-]+)\"" ${MAN}/quillmont.6.in)
expect_listed(${SRC}/app/save_main.cpp "command == \"([a-z]+)\"" ${MAN}/quillmont-save.1.in)

if(bad)
  string(REPLACE ";" "\n" text "${bad}")
  message(FATAL_ERROR "missing from the manual pages:\n${text}")
endif()
