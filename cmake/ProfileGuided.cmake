# The Kiv libraries compile with GCC's profile of the programs of
# src/kiv/training: a build of kivrun of their own, instrumented, in
# kiv-training/ of the build tree, runs each program and writes its counts to
# kiv-profile/; the libraries of src/kiv then compile with them, which decides
# the order of their paths and the registers their hot paths keep. Functions
# no program ran stay optimised as without a profile.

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

# The object files of two build trees have the same paths below each tree,
# which name the counts of each.
set(QAROS_PROFILE_PATHS -fprofile-prefix-path=${PROJECT_BINARY_DIR})

# The training build: the targets below directory count what they run into
# profile, and kiv_training runs every training program with kivrun.
function(qaros_profile_training directory profile)
  qaros_targets_below(${directory} targets)
  foreach(target IN LISTS targets)
    target_compile_options(${target} PRIVATE -fprofile-generate=${profile} ${QAROS_PROFILE_PATHS} -fprofile-update=single)
  endforeach()
  target_link_options(kivrun PRIVATE -fprofile-generate)
  file(GLOB programs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/kiv/training/*.kivs)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/trained
    COMMAND ${CMAKE_COMMAND} -DKIVRUN=$<TARGET_FILE:kivrun> -DPROFILE=${profile}
      -DPROGRAMS=${PROJECT_SOURCE_DIR}/src/kiv/training -DSTAMP=${PROJECT_BINARY_DIR}/trained
      -P ${PROJECT_SOURCE_DIR}/cmake/run_training.cmake
    DEPENDS kivrun ${programs} ${PROJECT_SOURCE_DIR}/cmake/run_training.cmake
    COMMENT "Running the Kiv training programs")
  add_custom_target(kiv_training ALL DEPENDS ${PROJECT_BINARY_DIR}/trained)
endfunction()

# The main build: the training build runs first, and the targets below
# directory compile with its profile. An object compiles again when its
# sources change: one whose sources did not keeps the counts it was compiled
# with until a clean build.
function(qaros_profile_guided directory)
  include(ExternalProject)
  set(profile ${PROJECT_BINARY_DIR}/kiv-profile)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  ExternalProject_Add(kiv_training
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/kiv-training
    # The same compiler and flags: a function compiled otherwise has other
    # paths, whose counts would not fit it.
    CMAKE_ARGS -DQAROS_PROFILE_TRAINING=${profile} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -DCMAKE_CXX_FLAGS_${build_type}=${CMAKE_CXX_FLAGS_${build_type}}
      -DQAROS_UNITY_BUILD=${QAROS_UNITY_BUILD} -DQAROS_PRECOMPILED_HEADERS=${QAROS_PRECOMPILED_HEADERS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target kiv_training
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  qaros_targets_below(${directory} targets)
  foreach(target IN LISTS targets)
    # A function's paths stay in one piece: a path no training program took
    # lies beside the others, not in a far section of its own. Counts that do
    # not fit a function are said and left unused.
    target_compile_options(${target} PRIVATE -fprofile-use=${profile} ${QAROS_PROFILE_PATHS} -fprofile-partial-training
      -fno-reorder-blocks-and-partition -Wno-missing-profile -Wno-error=coverage-mismatch)
    add_dependencies(${target} kiv_training)
  endforeach()
endfunction()
