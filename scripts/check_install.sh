#!/usr/bin/env bash
# Installs a build twice, into a fresh folder with cmake --install and as the Debian package
# that cpack makes, installed by dpkg into a scratch root and purged again, and proves the
# suite runs from each: the programs and the launcher in bin/ answering --version, the sample
# job, the manual pages, the README and the bash completion in share/, and the launcher
# finding QUENDOL beside itself when started from elsewhere, QUENDOL then reaching its main
# menu in a terminal. The package must pass lintian with no tag, depend on each Debian
# package whose library the programs load, and load only Debian's libraries.
# usage: check_install.sh BUILD_FOLDER
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
tmux_socket="$scratch/tmux"
trap 'tmux -S "$tmux_socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT

programs=(volmerik tarvelo briskan quendol)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
revision=$(sed -n 's/^SUITE_PACKAGE_REVISION:STRING=//p' "$build/CMakeCache.txt")
[ -n "$version" ] && [ -n "$revision" ] ||
  { echo "no project version or package revision in $build/CMakeCache.txt" >&2; exit 1; }
static_runtime=false
grep -qx 'SUITE_STATIC_RUNTIME:BOOL=ON' "$build/CMakeCache.txt" && static_runtime=true

fail() {
  echo "$*" >&2
  exit 1
}

# Waits up to ten seconds for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

check_versions() {
  local bin=$1 program said status
  for program in "${programs[@]}"; do
    test -x "$bin/$program" || fail "not installed: bin/$program"
    status=0
    said=$("$bin/$program" --version </dev/null 2>&1) || status=$?
    [ "$status" -eq 0 ] && [ "$said" = "$program (frame-suite) $version" ] ||
      fail "$bin/$program --version (status $status): $said"
    status=0
    "$bin/$program" --version </dev/null >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$bin/$program --version to a full disk gave status $status"
  done
}

quendol_menu_shown() {
  tmux -S "$tmux_socket" capture-pane -p -t check | grep -q "QUENDOL  Main Menu"
}

# Without a terminal the program refuses to start, which shows that the launcher found it;
# in a terminal it reaches its main menu, and "0" ends it at once under option digit 4.
check_quendol_starts() {
  local bin=$1 job=$2 errors status=0
  errors=$(cd / && "$bin/volmerik" --start quendol "$job" 2>&1 </dev/null) || status=$?
  if [ "$status" -ne 1 ] || [[ "$errors" != *"must be a terminal"* ]]; then
    fail "the installed launcher did not start QUENDOL (status $status): $errors"
  fi
  local ended="$scratch/quendol-status"
  rm -f "$ended"
  tmux -S "$tmux_socket" -f /dev/null new-session -d -s check -x 80 -y 25 -c / \
    "LC_ALL=C.UTF-8 '$bin/volmerik' --start quendol '$job' 4; echo \$? >'$ended'"
  wait_for quendol_menu_shown ||
    fail "QUENDOL showed no main menu: $(tmux -S "$tmux_socket" capture-pane -p -t check)"
  tmux -S "$tmux_socket" send-keys -t check 0
  wait_for test -s "$ended" || fail "QUENDOL did not end on 0"
  [ "$(cat "$ended")" = 0 ] || fail "QUENDOL ended with status $(cat "$ended")"
  tmux -S "$tmux_socket" kill-session -t check 2>/dev/null || true
}

# PREFIX/bin, PREFIX/share; LABEL names the copy of the sample job that QUENDOL opens.
check_tree() {
  local root=$1 label=$2 program
  check_versions "$root/bin"
  local job="$root/share/frame-suite/example-job"
  test -f "$job/PORTAL.JOB" || fail "not installed: the sample job"
  test -f "$root/share/doc/frame-suite/README.md" || fail "not installed: the README"
  test -f "$root/share/bash-completion/completions/volmerik" ||
    fail "not installed: the bash completion"
  local pages=()
  for program in "${programs[@]}"; do pages+=("$root/share/man/man1/$program.1.gz"); done
  "$top/scripts/check_manuals.sh" "${pages[@]}" || fail "the installed manual pages"

  local copy="$scratch/job-$label"
  mkdir -p "$copy"
  cp "$job"/* "$copy"/
  check_quendol_starts "$root/bin" "$copy/PORTAL.JOB"
}

prefix="$scratch/prefix/usr/local"
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix" install
echo "installed and started from $prefix"

# The package: its fields, lintian, every file under /usr, and apt willing to install it here.
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  fail "cpack made no package: $(cat "$scratch/cpack.log")"
package_version=$version-$revision
packages=("$scratch"/package/frame-suite_"$package_version"_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no frame-suite package"
package=${packages[0]}
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = frame-suite ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$package_version" ] || fail "package version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "package architecture: $(field Architecture)"
for name in Maintainer Section Description Depends; do
  [ -n "$(field "$name")" ] || fail "the package has no $name"
done
outside=$(dpkg-deb --contents "$package" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./' ||
  true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

# Every tag counts, the informational and pedantic ones too; a tag the package overrides
# (with its reason, in share/lintian/overrides/) does not. With the runtime linked in, the
# copies of the libraries are what that build is for, and the copyright file quotes theirs:
# their errors and warnings count, less the copies themselves.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/dependencies.sh tests)"
tags=$(lintian --display-info --pedantic "$package" 2>&1 | grep -E '^[EWIPX]: ' || true)
if $static_runtime; then
  tags=$(grep -E '^[EW]: ' <<<"$tags" | grep -v ': embedded-library ' || true)
fi
[ -z "$tags" ] || fail "lintian: $tags"

if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$package" >"$scratch/apt.log" 2>&1 ||
    fail "apt would not install the package: $(cat "$scratch/apt.log")"
fi

# The Debian package that holds a file, by the name it was installed under: the loader gives
# the merged /lib and /usr/lib as either.
owner_of() {
  local path=$1 real candidate
  real=$(readlink -f "$path")
  for candidate in "$path" "/usr${path#/usr}" "${path#/usr}" "$real" "${real#/usr}"; do
    dpkg-query --search "$candidate" 2>/dev/null | sed -n '1s/[:,].*//p' | grep . && return 0
  done
  return 1
}

# Each library a program loads is found, and is a file of a Debian package; each one it asks
# for by name comes from a package in Depends. A build with the runtime linked in asks for no
# C++ runtime, ncurses or libcsv; a shared one asks for ncurses, libpng and libsixel (else the
# package would hold copies of them).
check_libraries() {
  local bin=$1 program needed library path owner depends
  depends=" $(field Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
  for program in "${programs[@]}"; do
    ldd "$bin/$program" >"$scratch/ldd" 2>&1 || fail "ldd $program: $(cat "$scratch/ldd")"
    ! grep -q 'not found' "$scratch/ldd" || fail "$program lacks a library: $(cat "$scratch/ldd")"
    while read -r path; do
      owner_of "$path" >/dev/null || fail "$program loads $path, which no Debian package holds"
    done < <(awk '$2 == "=>" {print $3} $1 ~ /^\// {print $1}' "$scratch/ldd")
    needed=$(objdump -p "$bin/$program" | awk '$1 == "NEEDED" {print $2}')
    for library in $needed; do
      # The loader itself stands in the list by its path alone.
      path=$(awk -v name="/$library" '"/" $1 == name && $2 == "=>" {print $3}
        substr($1, length($1) - length(name) + 1) == name {print $1}' "$scratch/ldd")
      [ -n "$path" ] || fail "ldd does not show where $program finds $library"
      owner=$(owner_of "$path") || fail "$program needs $library, which no Debian package holds"
      [[ "$depends" == *" $owner "* ]] ||
        fail "$program needs $library of $owner, which Depends lacks: $(field Depends)"
    done
    if $static_runtime; then
      for library in libstdc++ libncurses libtinfo libcsv; do
        [[ "$needed" != *"$library"* ]] || fail "$program needs $library: $needed"
      done
    else
      for library in libncursesw.so libpng16.so libsixel.so; do
        [[ "$needed" == *"$library"* ]] || fail "$program does not load $library: $needed"
      done
    fi
  done
}

# A root of its own, with an empty package database: the package goes in through dpkg, as
# apt would put it in, and out again with nothing left behind. Its dependencies are the
# system's, which apt has just been seen to accept.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
in_root() {
  PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --force-depends --force-not-root "$@" \
    >"$scratch/dpkg.log" 2>&1 || fail "dpkg $*: $(cat "$scratch/dpkg.log")"
}
in_root --install "$package"
check_tree "$root/usr" package
test -f "$root/usr/share/doc/frame-suite/copyright" || fail "not installed: the copyright file"
check_libraries "$root/usr/bin"
in_root --purge frame-suite
left=$(cd "$root" && find . -mindepth 1 ! -path ./var ! -path ./var/lib ! -path './var/lib/dpkg*')
[ -z "$left" ] || fail "the purged package left: $left"
echo "packaged as $(basename "$package"), passed lintian, installed into $root and purged"
