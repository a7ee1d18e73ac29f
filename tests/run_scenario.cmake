# Runs one driver script in a fresh data directory and compares its transcript (each command
# as "> command", then what it printed) exactly.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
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
