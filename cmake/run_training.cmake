# Runs each training program of PROGRAMS (a folder) with the instrumented
# KIVRUN, the counts of the last training removed first, and touches STAMP.
# A program that fails stops the build: its counts would train the error path.
file(REMOVE_RECURSE ${PROFILE})
file(GLOB programs ${PROGRAMS}/*.kivs)
if(NOT programs)
  message(FATAL_ERROR "no training program in ${PROGRAMS}")
endif()
set(folder ${STAMP}-folder)
foreach(program IN LISTS programs)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${KIVRUN} --install-folder ${folder} ${program}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "training program ${program} failed (${status}):\n${output}${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE ${folder})
file(TOUCH ${STAMP})
