# A library's sources compile in batches: most of a file's compile time is the
# headers it includes and the templates they instantiate, which a batch pays
# once. Names local to a file must therefore differ from those of the other
# files of its library.
function(qaros_unity_build name)
  if(QAROS_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# qaros_library(name SOURCES ... [QT] [LIBS ...])
#   A library of one area. QT links Qt Widgets; the engine and formats leave it off.
function(qaros_library name)
  cmake_parse_arguments(ARG "QT;SHARED" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  qaros_unity_build(${name})
endfunction()

# qaros_test(name SOURCES ... [QT] [LIBS ...])
#   One test program under CTest. QT tests get a QApplication on the offscreen
#   platform; every test may write what it renders under QAROS_TEST_OUTPUT.
function(qaros_test name)
  cmake_parse_arguments(ARG "QT" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE qaros_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE QAROS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Test sources build without optimisation: they are most of the build's time,
  # and the libraries they call stay optimised.
  target_compile_options(${name} PRIVATE -O0)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QAROS_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()
