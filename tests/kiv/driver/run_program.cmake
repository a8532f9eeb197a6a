# Runs kivrun on PROGRAM (with the options in ARGS, if any) and compares its
# output with the .expected file beside it. The exit status must be 0 exactly
# when the expected ScriptError is 0.
string(REGEX REPLACE "\\.kivs?$" ".expected" expected_file "${PROGRAM}")
separate_arguments(options UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${KIVRUN} ${options} ${PROGRAM} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${expected_file} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output of ${PROGRAM}:\n${output}${errors}\nexpected:\n${expected}")
endif()
if(expected MATCHES "(^|\n)ScriptError=0\n")
  set(expected_status 0)
else()
  set(expected_status 1)
endif()
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "kivrun ended with ${status}, expected ${expected_status}: ${errors}")
endif()
