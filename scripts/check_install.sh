#!/usr/bin/env bash
# Installs a build twice, into a fresh folder with cmake --install and as the Debian package
# that cpack makes, unpacked into a scratch root, and proves the suite runs from each: the
# programs and the launcher in bin/ answering --version, the sample job, the manual pages and
# the README in share/, and the launcher finding QUENDOL beside itself when started from
# elsewhere, QUENDOL then reaching its main menu in a terminal.
# usage: check_install.sh BUILD_FOLDER
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
tmux_socket="$scratch/tmux"
trap 'tmux -S "$tmux_socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT

programs=(volmerik tarvelo briskan quendol)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }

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

# The package: its fields, every file under /usr, and apt willing to install it here.
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  fail "cpack made no package: $(cat "$scratch/cpack.log")"
packages=("$scratch"/package/frame-suite_"$version"_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no frame-suite package"
package=${packages[0]}
field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = frame-suite ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "package architecture: $(field Architecture)"
[[ "$(field Depends)" == *libc6* ]] || fail "package dependencies: $(field Depends)"
# With the runtime linked in, the programs load the C library and nothing else of ours.
if grep -qx 'SUITE_STATIC_RUNTIME:BOOL=ON' "$build/CMakeCache.txt"; then
  for library in libstdc++ libncurses libtinfo libcsv; do
    [[ "$(field Depends)" != *"$library"* ]] || fail "package dependencies: $(field Depends)"
  done
fi
for name in Maintainer Section Description; do
  [ -n "$(field "$name")" ] || fail "the package has no $name"
done
outside=$(dpkg-deb --contents "$package" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./' ||
  true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
if command -v apt-get >/dev/null; then
  apt-get install --simulate --no-install-recommends "$package" >"$scratch/apt.log" 2>&1 ||
    fail "apt would not install the package: $(cat "$scratch/apt.log")"
fi

root="$scratch/root"
dpkg-deb -x "$package" "$root"
check_tree "$root/usr" package
echo "packaged as $(basename "$package"), unpacked and started from $root"
