# One manual page: the source with each shared passage put in at @NAME@ (the passage file
# name in capitals, "-" as "_") and the version at @SUITE_VERSION@, then scdoc, then gzip.
# cmake -DSCDOC=... -DGZIP=... -DSOURCE=page.1.scd -DSHARED=folder -DVERSION=1.0.0
#   -DPAGE=build/page.1 -P make_page.cmake
file(GLOB passages ${SHARED}/*.scd)
foreach(passage ${passages})
  get_filename_component(name ${passage} NAME_WE)
  string(TOUPPER ${name} name)
  string(REPLACE "-" "_" name ${name})
  file(READ ${passage} text)
  string(STRIP "${text}" ${name})
endforeach()
set(SUITE_VERSION ${VERSION})
# configure_file would put nothing in for a name it does not know.
file(READ ${SOURCE} source_text)
string(REGEX MATCHALL "@[A-Z_]+@" wanted "${source_text}")
foreach(token ${wanted})
  string(REPLACE "@" "" token ${token})
  if(NOT DEFINED ${token})
    message(FATAL_ERROR "${SOURCE} asks for @${token}@, which is no passage in ${SHARED}")
  endif()
endforeach()
configure_file(${SOURCE} ${PAGE}.scd @ONLY)

execute_process(COMMAND ${SCDOC} INPUT_FILE ${PAGE}.scd OUTPUT_FILE ${PAGE}
  ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${PAGE})
  message(FATAL_ERROR "scdoc refused ${SOURCE}: ${problem}")
endif()
# As Debian compresses manual pages: no name or time in the header, so a build is repeatable.
execute_process(COMMAND ${GZIP} -9 -n -c ${PAGE} OUTPUT_FILE ${PAGE}.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${PAGE}.gz)
  message(FATAL_ERROR "gzip could not compress ${PAGE}")
endif()
