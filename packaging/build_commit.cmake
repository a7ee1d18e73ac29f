# Writes BuildCommit.h with the commit the sources are built from: COMMIT when given, else git's
# short hash (with "-dirty" for uncommitted changes), else empty. The file is rewritten only when
# that changes, so a build recompiles only what includes it.
if(NOT COMMIT)
  execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=10 --exclude=*
                  OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(COMMIT "")
  endif()
endif()
set(text "#pragma once\n// Generated at build time.\nnamespace qm::build {\ninline constexpr const char* kCommit = \"${COMMIT}\";\n}\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
