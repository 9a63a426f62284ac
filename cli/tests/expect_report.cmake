# Runs velmora-cli with ARGS (separated by "|"), expects exit code 0, and checks that the file FILE
# exists and begins with HEAD (a regular expression), and that the file ABSENT (when given) does
# not exist.
if(DEFINED ABSENT)
  file(REMOVE "${ABSENT}")
endif()
file(REMOVE "${FILE}")
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${CLI}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} was not written\nstderr: ${err}")
endif()
file(READ "${FILE}" head LIMIT 200 HEX)
if(NOT head MATCHES "^${HEAD}")
  message(FATAL_ERROR "${FILE} begins with ${head}")
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  message(FATAL_ERROR "${ABSENT} should not exist")
endif()
