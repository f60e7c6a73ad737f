# The Debian package, from what the install rules put in place: cpack -G DEB in the build
# folder makes frame-suite_VERSION-REVISION_ARCH.deb. Its programs live in /usr, as Debian's
# own do; cmake --install keeps its default of /usr/local.
set(SUITE_PACKAGE_MAINTAINER "Frame suite developers <frame-suite@example.org>"
  CACHE STRING "The Debian package's maintainer, as name <address>")
# The packaging's own count within a version of the suite, as Debian numbers it.
set(SUITE_PACKAGE_REVISION 1 CACHE STRING "The Debian revision of the package")
set(SUITE_PACKAGE_VERSION ${PROJECT_VERSION}-${SUITE_PACKAGE_REVISION})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "data preparation for the static analysis of 3-D frames")
# Lines as Debian shows them, under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Three keyboard-driven, full-screen programs prepare the input of a static"
  "analysis of three-dimensional frame structures: TARVELO edits the nodes and"
  "members, renumbers the nodes for a small bandwidth and draws the structure as"
  "a wire-frame; BRISKAN edits the load cases; QUENDOL edits the member-type"
  "properties. The launcher volmerik starts them on a job and checks a job's"
  "three files against each other.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SUITE_PACKAGE_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUITE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs load, found in the binaries themselves by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# A source archive is the checkout without its build folders and history.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)

# The changelog Debian asks of a package with a revision: one entry, for this version. Its
# date is the build's, or SOURCE_DATE_EPOCH's where that is set, so that a build can be
# repeated byte for byte.
set(package_documents ${CMAKE_BINARY_DIR}/package)
string(TIMESTAMP SUITE_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${package_documents}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9 -n -c ${package_documents}/changelog.Debian
  OUTPUT_FILE ${package_documents}/changelog.Debian.gz RESULT_VARIABLE gzip_status)
if(NOT gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the package's changelog")
endif()

# The copyright file: the suite's own paragraphs, then one for each library that the programs
# hold a copy of, its licence Debian's copyright file of the package it was linked from.
set(SUITE_EMBEDDED_NOTICES "")
get_property(embedded GLOBAL PROPERTY SUITE_EMBEDDED_ARCHIVES)
if(SUITE_STATIC_RUNTIME AND NOT SUITE_SANITIZE)
  foreach(runtime libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
      OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND embedded ${archive})
  endforeach()
endif()
set(notices_of)
set(notice_owners)
foreach(archive ${embedded})
  get_filename_component(archive ${archive} REALPATH)
  execute_process(COMMAND dpkg-query --search ${archive}
    OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  string(REGEX REPLACE "[:,].*" "" owner "${owner}")
  set(notice /usr/share/doc/${owner}/copyright)
  if(NOT status EQUAL 0 OR NOT EXISTS ${notice})
    message(WARNING "${archive} is linked into the programs, but no Debian copyright file of "
      "it was found: the package's copyright file does not name it")
    continue()
  endif()
  get_filename_component(name ${archive} NAME)
  # Packages of one source share one copyright file: it is given once.
  get_filename_component(notice ${notice} REALPATH)
  list(FIND notices_of ${notice} given)
  if(NOT given EQUAL -1)
    list(GET notice_owners ${given} first_owner)
    string(APPEND SUITE_EMBEDDED_NOTICES "\nFiles: ${name}\n"
      "Copyright: as for ${first_owner}, above\nLicense: ${first_owner}\n")
    continue()
  endif()
  list(APPEND notices_of ${notice})
  list(APPEND notice_owners ${owner})
  # A licence text in the file's own form: each line indented, an empty line as a dot.
  file(READ ${notice} text)
  string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}\n")
  set(before "")
  while(NOT text STREQUAL before)
    set(before "${text}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" text "${text}")
  endwhile()
  string(APPEND SUITE_EMBEDDED_NOTICES "\nFiles: ${name}\n"
    "Copyright: as Debian's copyright file of ${owner} gives it, below\n"
    "License: ${owner}\n"
    " Linked into the programs from Debian's ${owner}, whose copyright file follows.\n"
    " .\n${text}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${package_documents}/copyright @ONLY)

install(FILES ${package_documents}/copyright ${package_documents}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUITE_PACKAGE_NAME})
# The tags that lintian gives the package and that do not apply to it, each with the reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${SUITE_PACKAGE_NAME})
