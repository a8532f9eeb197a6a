# The FTP and rate modules load on first use: kivrun links neither libcurl nor
# libsoxr, a program without FTP loads neither, a login loads the FTP module
# and libcurl behind it, and without the module the login fails plainly.
#   cmake -DKIVRUN=... -DWORK=folder -P modules_on_first_use.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY "${WORK}/Données Élève/qaros")
file(WRITE ${WORK}/plain.kivs "!\tKIV\na=1\n")
file(WRITE ${WORK}/login.kivs "!\tKIV\nFTP(Q,1)\nFTP(C,127.0.0.1,kiv,secret,c)\nFTP(D,d)\napres=1\n")

function(run_kivrun kivrun program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${kivrun} --install-folder "${WORK}/Données Élève/qaros" ${program}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kivrun ${program} ended with ${status}:\n${output}${errors}")
  endif()
endfunction()

execute_process(COMMAND ldd ${KIVRUN} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR libraries MATCHES "libcurl|libsoxr|libgomp")
  message(FATAL_ERROR "kivrun links what only the modules should:\n${libraries}")
endif()

run_kivrun(${KIVRUN} ${WORK}/plain.kivs)
if(NOT output MATCHES "\na=1\n" OR errors MATCHES "libcurl|libsoxr|libkiv_ftp|libsound_rate")
  message(FATAL_ERROR "a program without FTP loaded a module:\n${output}${errors}")
endif()

# A refused login still loads the module and libcurl, and gives 0.
run_kivrun(${KIVRUN} ${WORK}/login.kivs)
if(NOT output MATCHES "\nc=0\n" OR NOT output MATCHES "\napres=1\n"
    OR NOT errors MATCHES "file=libkiv_ftp\\.so" OR NOT errors MATCHES "file=libcurl")
  message(FATAL_ERROR "the login did not go through the FTP module:\n${output}${errors}")
endif()

# A copy without the run path finds no module: the login gives 0, the run goes on.
file(COPY ${KIVRUN} DESTINATION ${WORK}/alone)
get_filename_component(name ${KIVRUN} NAME)
file(RPATH_REMOVE FILE ${WORK}/alone/${name})
run_kivrun(${WORK}/alone/${name} ${WORK}/login.kivs)
if(NOT output MATCHES "ScriptError=0\n" OR NOT output MATCHES "\nc=0\n" OR NOT output MATCHES "\nd=0\n"
    OR NOT output MATCHES "\napres=1\n" OR NOT errors MATCHES "module libkiv_ftp\\.so n'a pas pu")
  message(FATAL_ERROR "without its module, the login did not fail plainly:\n${output}${errors}")
endif()
file(REMOVE_RECURSE ${WORK})
