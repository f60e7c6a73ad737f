# The Debian package, from what the install rules put in place: cpack -G DEB in the build
# folder makes frame-suite_VERSION_ARCH.deb. Its programs live in /usr, as Debian's own
# do; cmake --install keeps its default of /usr/local.
set(SUITE_PACKAGE_MAINTAINER "Frame suite developers <frame-suite@example.org>"
  CACHE STRING "The Debian package's maintainer, as name <address>")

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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SUITE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs load, found in the binaries themselves by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# A source archive is the checkout without its build folders and history.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
