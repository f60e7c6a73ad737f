#!/usr/bin/env bash
# Installs a build into a fresh folder and proves the suite runs from there: the programs and
# the launcher in bin/, the sample job in share/, and the launcher finding a program beside
# itself when started from elsewhere.
# usage: check_install.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in volmerik tarvelo briskan quendol; do
  test -x "$prefix/bin/$program" || { echo "not installed: bin/$program" >&2; exit 1; }
done
job="$prefix/share/frame-suite/example-job"
test -f "$job/PORTAL.JOB" || { echo "not installed: the sample job" >&2; exit 1; }

# Without a terminal the program refuses to start, which shows that the launcher found it.
status=0
errors=$(cd / && "$prefix/bin/volmerik" --start quendol "$job/PORTAL.JOB" 2>&1 </dev/null) ||
  status=$?
if [ "$status" -ne 1 ] || [[ "$errors" != *"must be a terminal"* ]]; then
  echo "the installed launcher did not start QUENDOL (status $status): $errors" >&2
  exit 1
fi
echo "installed and started from $prefix"
