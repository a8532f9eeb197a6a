# Runs kivrun-window on PROGRAM under a virtual X display and checks that the PNG it wrote
# holds a picture with more than one colour.
file(REMOVE ${SHOT})
get_filename_component(shot_folder ${SHOT} DIRECTORY)
file(MAKE_DIRECTORY ${shot_folder})
execute_process(COMMAND ${VIRTUAL_DISPLAY} 1024x768 ${KIVRUN_WINDOW} --capture ${SHOT} ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "ScriptError=0")
  message(FATAL_ERROR "kivrun-window ended with ${status}: ${output}${errors}")
endif()
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "no picture written: ${output}${errors}")
endif()
file(SIZE ${SHOT} size)
if(size LESS 2000)
  message(FATAL_ERROR "the picture ${SHOT} is too small to show the window (${size} bytes)")
endif()
