# kivrun: runs a Kiv program without a run window (for the tests, and to train the profile-guided build).
add_library(kivdriver STATIC ${CMAKE_CURRENT_LIST_DIR}/run_report.cpp)
target_link_libraries(kivdriver PUBLIC kiv_compiler kiv_engine base)
set_target_properties(kivdriver PROPERTIES AUTOMOC OFF AUTORCC OFF)
add_executable(kivrun ${CMAKE_CURRENT_LIST_DIR}/kivrun.cpp)
target_link_libraries(kivrun PRIVATE kivdriver kiv_statements kiv_compiler kiv_engine base)
# The C++ runtime linked in, so that a run does not wait on the dynamic linker resolving it.
target_link_options(kivrun PRIVATE -static-libstdc++ -static-libgcc)
set_target_properties(kivrun PROPERTIES AUTOMOC OFF AUTORCC OFF)
