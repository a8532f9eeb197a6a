# The test of one training program: fails, with the program's output, when its
# last training run (RECORD.status and RECORD.log) did not end with status 0.
if(NOT EXISTS ${RECORD}.status)
  message(FATAL_ERROR "the training build has not run ${RECORD}")
endif()
file(READ ${RECORD}.status status)
file(READ ${RECORD}.log output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the training run failed (${status}):\n${output}")
endif()
message(STATUS "the training run ended with status 0")
