# The window mode of the test driver: kivrun-window, and a test that captures the run window of
# a sample program under Xvfb (the picture is left in test-output for a person to look at).
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(kivrun-window kivrun_window.cpp)
target_link_libraries(kivrun-window PRIVATE kivdriver runwindow web_view kiv_compiler kiv_statements kiv_engine base Qt6::Test)
target_compile_definitions(kivrun-window PRIVATE QAROS_SKIN_PICTURES="${PROJECT_SOURCE_DIR}/resources/tarvel")

# A program of this folder run offscreen by the window driver, with the driver's options if
# any, its output compared with the program's expected values.
function(kivrun_window_run name program)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DKIVRUN=$<TARGET_FILE:kivrun-window> -DPROGRAM=${CMAKE_CURRENT_SOURCE_DIR}/${program}
      "-DARGS=${ARGN}" -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 60 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

add_test(NAME kivrun_window_capture
  COMMAND ${CMAKE_COMMAND} -DKIVRUN_WINDOW=$<TARGET_FILE:kivrun-window> -DVIRTUAL_DISPLAY=${QAROS_VIRTUAL_DISPLAY}
    -DPROGRAM=${PROJECT_SOURCE_DIR}/tests/runwindow/programs/sample.kiv
    -DSHOT=${PROJECT_BINARY_DIR}/test-output/run-window-sample.png
    -P ${CMAKE_CURRENT_SOURCE_DIR}/capture_window.cmake)
set_tests_properties(kivrun_window_capture PROPERTIES TIMEOUT 60)

add_test(NAME kivrun_window_statements
  COMMAND ${CMAKE_COMMAND} -DKIVRUN_WINDOW=$<TARGET_FILE:kivrun-window> -P ${CMAKE_CURRENT_SOURCE_DIR}/statements_list.cmake)
set_tests_properties(kivrun_window_statements PROPERTIES TIMEOUT 60 ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The run window of a program that asks for a skinned frame (PAGE option F, style 2).
add_test(NAME kivrun_window_skinned_capture
  COMMAND ${CMAKE_COMMAND} -DKIVRUN_WINDOW=$<TARGET_FILE:kivrun-window> -DVIRTUAL_DISPLAY=${QAROS_VIRTUAL_DISPLAY}
    -DPROGRAM=${PROJECT_SOURCE_DIR}/tests/runwindow/programs/skinned.kiv
    -DSHOT=${PROJECT_BINARY_DIR}/test-output/run-window-skinned.png
    -P ${CMAKE_CURRENT_SOURCE_DIR}/capture_window.cmake)
set_tests_properties(kivrun_window_skinned_capture PROPERTIES TIMEOUT 60)

# A program in the run window: bindings to a control, the window's input, a timer, the message
# panel and the end of the run, reported as kivrun reports it.
kivrun_window_run(kivrun_window_program window_program.kiv)

# A refusal in restricted mode opens the message box: the driver answers it at once (its one
# button, whatever the number asked) and shows its text; the stopped start procedure ends the run
# with error 1.
kivrun_window_run(kivrun_window_refusal window_refusal.kiv "--answer 3")

# The system's dialogs of a program answered by the driver: the second button of each, Enter in
# a prompt.
kivrun_window_run(kivrun_window_dialogs dialogs_program.kivs "--answer 2")

# The file and picture choosers of a program are closed by the driver, which cancels them.
kivrun_window_run(kivrun_window_choosers choosers_program.kivs)

# The desktop look and the desktop box, captured under Xvfb.
foreach(shown IN ITEMS desktop_look desktop_box)
  add_test(NAME kivrun_window_${shown}_capture
    COMMAND ${CMAKE_COMMAND} -DKIVRUN_WINDOW=$<TARGET_FILE:kivrun-window> -DVIRTUAL_DISPLAY=${QAROS_VIRTUAL_DISPLAY}
      -DPROGRAM=${PROJECT_SOURCE_DIR}/tests/runwindow/programs/${shown}.kivs
      -DSHOT=${PROJECT_BINARY_DIR}/test-output/run-window-${shown}.png
      -P ${CMAKE_CURRENT_SOURCE_DIR}/capture_window.cmake)
  set_tests_properties(kivrun_window_${shown}_capture PROPERTIES TIMEOUT 60)
endforeach()

# --restricted runs the program in restricted mode: its refused statement stops the start procedure.
kivrun_window_run(kivrun_window_restricted window_restricted.kivs "--restricted --answer 1")

# The video codec dialog answered with its first button: the video is recorded in the install folder.
kivrun_window_run(kivrun_window_video_codec video_codec.kivs "--answer 1")

# A web view in the run window: the driver prepares the web engine as Qaros does, so it starts as root.
kivrun_window_run(kivrun_window_web_view web_view.kivs)
