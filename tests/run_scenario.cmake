# Runs one driver script in a fresh data directory and compares its transcript (each command
# as "> command", then what it printed) exactly. A script may start from a saved game:
# NAME.save beside NAME.txt becomes slot 1 of that directory.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REGEX REPLACE "\\.txt$" ".save" start_save ${SCRIPT})
if(EXISTS ${start_save})
  file(MAKE_DIRECTORY ${WORK}/Config)
  file(COPY_FILE ${start_save} ${WORK}/Config/save_1)
endif()
execute_process(COMMAND ${DRIVER} --data-dir ${WORK} --seed 1 --echo ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(WRITE ${WORK}/actual.txt "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "driver exited with ${rc}: ${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.txt)
  message(FATAL_ERROR "output differs from ${EXPECTED}")
endif()
