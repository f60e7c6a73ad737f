#!/usr/bin/env bash
# Makes sure the Debian packages that the suite needs are installed: "build" for building and
# running it (./run-example), "tests" for that and everything the tests use (./run-tests).
# Installs what is missing when it can (as root, or through sudo); otherwise says what to
# install. With --list, only prints the packages, one a line.
# usage: dependencies.sh [--list] build|tests
set -euo pipefail

# Building and running the suite.
build_packages=(
  g++ cmake ninja-build pkg-config
  # The terminal front end, its pictures and captures; the glyphs of the graphics screens.
  libncurses-dev libpng-dev libsixel-dev zlib1g-dev console-setup-linux
  # The spreadsheet exchange.
  libcsv-dev
  # The analysis' linear algebra (headers only).
  libeigen3-dev
  # TARVELO's reorder.
  libboost-graph-dev libcadical-dev
  # The manual pages.
  scdoc
)

# What the tests add.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # The real programs in terminal emulators: libvterm and tmux, xterm under Xvfb for sixels.
  libvterm-dev tmux xvfb xterm x11-apps xdotool netpbm fonts-dejavu-core
  # The exchange tried with a real spreadsheet.
  libreoffice-calc-nogui
  # The sanitizers and the fuzzers.
  clang libclang-rt-14-dev
  # The manual page check.
  man-db groff-base
  # The package check: the package made, its libraries found, lintian.
  dpkg-dev file lintian
)

usage() {
  echo "usage: $0 [--list] build|tests" >&2
  exit 2
}

list_only=false
if [ "${1-}" = --list ]; then
  list_only=true
  shift
fi
[ $# -eq 1 ] || usage
case $1 in
  build) packages=("${build_packages[@]}") ;;
  tests) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Please install these Debian packages first (as root):" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
