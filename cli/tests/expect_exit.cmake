# Runs the command line CLI with the arguments ARGS (separated by "|") and fails unless it exits
# with CODE and, when given, its standard output contains OUT and its standard error ERR. ENV
# ("NAME=value|NAME=value") sets variables of the command's environment. ABSENT names a file that
# must not exist afterwards (it is removed first).
if(DEFINED ABSENT)
  file(REMOVE "${ABSENT}")
endif()
string(REPLACE "|" ";" args "${ARGS}")
set(launcher)
if(DEFINED ENV)
  string(REPLACE "|" ";" variables "${ENV}")
  set(launcher "${CMAKE_COMMAND}" -E env ${variables})
endif()
execute_process(COMMAND ${launcher} "${CLI}" ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "stdout lacks '${OUT}':\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "stderr lacks '${ERR}':\n${err}")
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  message(FATAL_ERROR "${ABSENT} should not exist")
endif()
