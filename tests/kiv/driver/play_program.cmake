# Runs kivrun-window --play on PROGRAM under a virtual X display: every key the run binds is
# pressed and each of its buttons clicked; the run must still be going and end without an error.
execute_process(COMMAND ${VIRTUAL_DISPLAY} 1024x768 ${KIVRUN_WINDOW} --play ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "ScriptError=0\n")
  message(FATAL_ERROR "kivrun-window ended with ${status}: ${output}${errors}")
endif()
