# The Kiv libraries compile with GCC's profile of the programs of
# src/kiv/training: a build of kivrun of their own, instrumented, in
# kiv-training/ of the build tree, runs each program and writes its counts to
# kiv-profile/ (its runs to kiv-profile.runs/); the libraries of src/kiv then
# compile with them, which decides the order of their paths and the registers
# their hot paths keep. Functions no program ran stay optimised as without a
# profile.

# The object files of two build trees have the same paths below each tree,
# which name the counts of each.
set(QAROS_PROFILE_PATHS -fprofile-prefix-path=${PROJECT_BINARY_DIR})

# The training build: the targets below directory count what they run into
# profile.new, and kiv_training runs every training program with kivrun (see
# run_training.cmake): the counts take the place of profile only after every
# program ran to its end.
function(qaros_profile_training directory profile)
  set(counts ${profile}.new)
  qaros_targets_below(${directory} targets)
  foreach(target IN LISTS targets)
    target_compile_options(${target} PRIVATE -fprofile-generate=${counts} ${QAROS_PROFILE_PATHS} -fprofile-update=single)
  endforeach()
  target_link_options(kivrun PRIVATE -fprofile-generate)
  file(GLOB programs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/kiv/training/*.kivs)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/trained
    COMMAND ${CMAKE_COMMAND} -DKIVRUN=$<TARGET_FILE:kivrun> -DCOUNTS=${counts} -DPROFILE=${profile}
      -DRECORDS=${profile}.runs -DDIGEST=${profile}-digest.h -DPROGRAMS=${PROJECT_SOURCE_DIR}/src/kiv/training
      -DSTAMP=${PROJECT_BINARY_DIR}/trained -P ${PROJECT_SOURCE_DIR}/cmake/run_training.cmake
    DEPENDS kivrun ${programs} ${PROJECT_SOURCE_DIR}/cmake/run_training.cmake
    COMMENT "Running the Kiv training programs")
  add_custom_target(kiv_training ALL DEPENDS ${PROJECT_BINARY_DIR}/trained)
endfunction()

# The main build: the training build runs first, and the targets below
# directory compile with its profile. Each of their sources includes first the
# digest of the counts (kiv-profile-digest.h), so that new counts compile them
# again, as a clean build would. Each training program is a test, which fails
# when its last training run failed.
function(qaros_profile_guided directory)
  include(ExternalProject)
  set(profile ${PROJECT_BINARY_DIR}/kiv-profile)
  set(digest ${PROJECT_BINARY_DIR}/kiv-profile-digest.h)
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
    BUILD_BYPRODUCTS ${digest}
    INSTALL_COMMAND "")
  qaros_targets_below(${directory} targets)
  foreach(target IN LISTS targets)
    # A function's paths stay in one piece: a path no training program took
    # lies beside the others, not in a far section of its own. Counts that do
    # not fit a function are said and left unused.
    target_compile_options(${target} PRIVATE -fprofile-use=${profile} ${QAROS_PROFILE_PATHS} -fprofile-partial-training
      -fno-reorder-blocks-and-partition -Wno-missing-profile -Wno-error=coverage-mismatch -include ${digest})
    add_dependencies(${target} kiv_training)
  endforeach()
  if(QAROS_BUILD_TESTS)
    file(GLOB programs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/kiv/training/*.kivs)
    foreach(program IN LISTS programs)
      get_filename_component(name ${program} NAME_WE)
      add_test(NAME kiv_training_${name}
        COMMAND ${CMAKE_COMMAND} -DRECORD=${profile}.runs/${name} -P ${PROJECT_SOURCE_DIR}/cmake/training_result.cmake)
    endforeach()
  endif()
endfunction()
