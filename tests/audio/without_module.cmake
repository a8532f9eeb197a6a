# Runs the MIDI test that needs the synthesiser module missing, in a copy of
# the audio tests without their run path.
#   cmake -DTESTS=audio_tests -DWORK=folder -P without_module.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${TESTS} DESTINATION ${WORK})
get_filename_component(name ${TESTS} NAME)
file(RPATH_REMOVE FILE ${WORK}/${name})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    ${WORK}/${name} --gtest_filter=MidiSynth.WithoutItsModuleTellsWhyInTheSystemsText
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "PASSED  \\] 1 test" OR output MATCHES "SKIPPED")
  message(FATAL_ERROR "without its module, the synthesiser did not fail plainly:\n${output}${errors}")
endif()
