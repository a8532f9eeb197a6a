# Every target defined in directory or below it.
function(qaros_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    qaros_targets_below(${subdirectory} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A library's or a test program's sources compile in batches: most of a file's
# compile time is the headers it includes and the templates they instantiate,
# which a batch pays once. Names local to a file must therefore differ from
# those of the other files of its target; helpers two files share live in one
# header (tests/support/ or the test folder's own).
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
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  qaros_library_headers(${name} ${ARG_QT})
  qaros_unity_build(${name})
endfunction()

# A library's sources spend much of their compile time in the same headers (Qt
# Widgets and the standard library); two precompiled sets, built once, serve every
# library. A library's flags must match its set's for the compiler to take it: Qt
# compiles what links it with -fPIC, so the Qt set takes it and the plain set,
# for the static libraries without Qt, does not. The fuzz build keeps none.
function(qaros_library_header_set name)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <memory> <optional>
    <string> <string_view> <vector>)
endfunction()

function(qaros_library_headers name is_qt)
  if(NOT QAROS_PRECOMPILED_HEADERS OR QAROS_BUILD_FUZZERS)
    return()
  endif()
  get_target_property(type ${name} TYPE)
  if(is_qt)
    if(NOT TARGET qaros_library_headers_qt)
      qaros_library_header_set(qaros_library_headers_qt Qt6::Core Qt6::Gui Qt6::Widgets)
      target_precompile_headers(qaros_library_headers_qt PRIVATE
        <QApplication> <QComboBox> <QFontMetrics> <QImage> <QLabel> <QLineEdit> <QListWidget> <QMenu>
        <QMouseEvent> <QPainter> <QPainterPath> <QPlainTextEdit> <QPointer> <QProgressBar> <QScreen>
        <QTimer> <QToolButton> <QWidget>)
    endif()
    target_precompile_headers(${name} REUSE_FROM qaros_library_headers_qt)
  elseif(type STREQUAL "STATIC_LIBRARY")
    if(NOT TARGET qaros_library_headers_plain)
      qaros_library_header_set(qaros_library_headers_plain)
    endif()
    target_precompile_headers(${name} REUSE_FROM qaros_library_headers_plain)
  endif()
endfunction()

# Modules (base/module_entry.h) lie in one folder of the build tree, which every
# program built there finds through its run path; installed, they lie with the
# private libraries.
set(QAROS_MODULE_DIR ${PROJECT_BINARY_DIR}/modules)
list(APPEND CMAKE_BUILD_RPATH ${QAROS_MODULE_DIR})

# qaros_module(name SOURCES ... [LIBS ...])
#   A module lib<name>.so, loaded on its first use: it alone links LIBS.
function(qaros_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QAROS_MODULE_DIR} AUTOMOC OFF AUTORCC OFF)
  set_property(GLOBAL APPEND PROPERTY QAROS_MODULES ${name})
endfunction()

# Test sources spend most of their compile time in the same few headers
# (GoogleTest, Qt Widgets); two precompiled sets, built once, serve every test.
# A test's flags must match its set's for the compiler to take it, and Qt Test
# stays out: its definitions differ from folder to folder. Qt compiles what links
# it, even through a library, with -fPIC: the sets and every test take it.
function(qaros_test_header_set name)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_compile_definitions(${name} PRIVATE QAROS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE -O0 -fPIC)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARGN})
endfunction()

function(qaros_test_headers name is_qt)
  if(NOT QAROS_PRECOMPILED_HEADERS)
    return()
  endif()
  # The sets define it, so a test that takes a set defines it too.
  target_compile_definitions(${name} PRIVATE QAROS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(is_qt)
    if(NOT TARGET qaros_test_headers_qt)
      qaros_test_header_set(qaros_test_headers_qt Qt6::Widgets)
      target_precompile_headers(qaros_test_headers_qt PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> <filesystem> <string> <vector>
        <QApplication> <QComboBox> <QImage> <QLabel> <QLineEdit> <QListWidget> <QMenu>
        <QMouseEvent> <QPainter> <QTemporaryDir> <QTimer> <QWidget>)
    endif()
    target_precompile_headers(${name} REUSE_FROM qaros_test_headers_qt)
  else()
    if(NOT TARGET qaros_test_headers_plain)
      qaros_test_header_set(qaros_test_headers_plain)
      target_precompile_headers(qaros_test_headers_plain PRIVATE
        <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream> <map> <string> <vector>)
    endif()
    target_precompile_headers(${name} REUSE_FROM qaros_test_headers_plain)
  endif()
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
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Test sources build without optimisation: they are most of the build's time,
  # and the libraries they call stay optimised. A batch includes a file's test
  # fixtures, kept local to it, into a file of its own: the compiler's warning
  # for a class based on such a fixture says nothing there.
  target_compile_options(${name} PRIVATE -O0 -fPIC -Wno-subobject-linkage)
  qaros_test_headers(${name} ${ARG_QT})
  qaros_unity_build(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QAROS_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()
