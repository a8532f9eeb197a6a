# kivrun on a missing file must fail and say that it cannot read it.
execute_process(COMMAND ${KIVRUN} ${PROGRAM} OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT errors MATCHES "cannot read")
  message(FATAL_ERROR "kivrun ended with ${status}: ${output}${errors}")
endif()
