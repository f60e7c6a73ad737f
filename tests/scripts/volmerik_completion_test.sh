#!/usr/bin/env bash
# The bash completion of volmerik: for each command line, what completes the last word,
# in a folder of job files, data files, another file and a folder.
# usage: volmerik_completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch BRIDGE.JOB SHED.MSH SHED.LDS ROOF.PRP lower.job notes.txt wind.png
mkdir sheets
touch sheets/TOWER.MSH

# shellcheck source=/dev/null
source "$completion"
failed=0

registered=$(complete -p volmerik)
if [[ $registered != *"-F _volmerik"* ]]; then
  echo "volmerik's completion is not registered: $registered" >&2
  failed=1
fi

# LINE (the word to complete last, "" for a new one) and what it completes to, sorted.
check() {
  local expected=$1
  shift
  COMP_WORDS=(volmerik "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _volmerik
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | grep . | tr '\n' ' ')
  if [ "${got% }" != "$expected" ]; then
    echo "volmerik $*: got \"${got% }\", expected \"$expected\"" >&2
    failed=1
  fi
}

options="--analyze --check --export --help --import --picture --reorder --start --version"
digits="0 1 2 3 4 5 6 7 8 9"
jobs="BRIDGE.JOB ROOF.JOB SHED.JOB lower.job sheets"

check "$options" --
check "--start" --st
check "$jobs" ""
check "SHED.JOB" S
check "sheets/TOWER.JOB" sheets/
check "$digits" BRIDGE.JOB ""
check "" BRIDGE.JOB 4 ""
check "briskan quendol tarvelo" --start ""
check "quendol" --start q
check "BRIDGE.JOB" --start quendol B
check "$digits" --start quendol BRIDGE.JOB ""
check "" --start quendol BRIDGE.JOB 4 ""
check "$jobs" --check ""
check "" --check BRIDGE.JOB ""
check "ROOF.JOB" --export R
check "sheets" --export BRIDGE.JOB ""
check "sheets" --import BRIDGE.JOB s
check "" --import BRIDGE.JOB sheets ""
check "$jobs" --reorder ""
check "--seconds --write" --reorder BRIDGE.JOB ""
check "--seconds" --reorder BRIDGE.JOB --write ""
check "" --reorder BRIDGE.JOB --seconds ""
check "--write" --reorder BRIDGE.JOB --seconds 5 ""
check "" --reorder BRIDGE.JOB --write --seconds 5 ""
check "$jobs" --analyze ""
check "--case --csv" --analyze BRIDGE.JOB ""
check "1 2 3 4 5 6 7 8" --analyse BRIDGE.JOB --case ""
check "sheets" --analyze BRIDGE.JOB --csv ""
check "--csv" --analyze BRIDGE.JOB --case 2 ""
check "--case --moments --png --results" --picture BRIDGE.JOB ""
check "--case --png" --picture BRIDGE.JOB --results ""
check "--png" --picture BRIDGE.JOB --moments --case 1 ""
check "sheets wind.png" --picture BRIDGE.JOB --png ""
check "--case --moments --results" --picture BRIDGE.JOB --png wind.png ""
check "" --help ""
check "" --version ""
exit "$failed"
