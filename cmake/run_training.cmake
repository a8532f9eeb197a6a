# Runs each training program of PROGRAMS (a folder) with the instrumented
# KIVRUN, whose counts go to COUNTS, and records each run in RECORDS
# (<program>.status and <program>.log). Once every program has run to its end,
# the counts replace those of PROFILE; when one fails, PROFILE is emptied, as
# its counts would train the error path, and the libraries build without a
# profile. DIGEST, a header the libraries' sources include, then holds a
# digest of the counts in use; STAMP is touched.
file(REMOVE_RECURSE ${COUNTS} ${RECORDS})
file(MAKE_DIRECTORY ${RECORDS})
file(GLOB programs ${PROGRAMS}/*.kivs)
set(failed)
set(folder ${STAMP}-folder)
# Without address randomisation the counters of pointer values come out the same on every run.
find_program(SETARCH setarch)
if(SETARCH)
  set(fixed_addresses ${SETARCH} -R)
endif()
foreach(program IN LISTS programs)
  get_filename_component(name ${program} NAME_WE)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${fixed_addresses} ${KIVRUN} --install-folder ${folder} ${program}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  file(WRITE ${RECORDS}/${name}.log "${output}${errors}")
  file(WRITE ${RECORDS}/${name}.status "${status}")
  if(NOT status EQUAL 0)
    list(APPEND failed ${name})
  endif()
endforeach()
file(REMOVE_RECURSE ${folder} ${PROFILE})
if(NOT programs)
  message(WARNING "no training program in ${PROGRAMS}: the Kiv libraries build without a profile")
elseif(failed)
  list(JOIN failed ", " names)
  message(WARNING "training programs failed (${names}): the Kiv libraries build without a profile")
elseif(EXISTS ${COUNTS})
  file(RENAME ${COUNTS} ${PROFILE})
endif()

# The digest changes with the counts alone, so equal counts leave the objects as they are: it
# leaves out the stamp of each file (its bytes 8 to 11), which differs from run to run.
file(GLOB_RECURSE counts LIST_DIRECTORIES false RELATIVE ${PROFILE} ${PROFILE}/*)
list(SORT counts)
set(digests)
foreach(count IN LISTS counts)
  file(READ ${PROFILE}/${count} head LIMIT 8 HEX)
  file(READ ${PROFILE}/${count} rest OFFSET 12 HEX)
  string(SHA256 digest "${head}${rest}")
  list(APPEND digests "${count} ${digest}")
endforeach()
string(SHA256 digest "${digests}")
file(CONFIGURE OUTPUT ${DIGEST} CONTENT "// The digest of the counts the Kiv libraries compile with: ${digest}\n")
file(TOUCH ${STAMP})
