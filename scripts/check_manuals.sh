#!/usr/bin/env bash
# Proves that each manual page renders as man shows it: no warning from man, nor from groff
# given the page as man gives it (through preconv), every section a page of ours has, and no
# line wider than the 80 columns it is set for.
# usage: check_manuals.sh PAGE.1.gz...
set -euo pipefail
export LC_ALL=C.UTF-8 MANWIDTH=80
sections=(NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" FILES EXAMPLES)
failed=0
for page in "$@"; do
  for warnings in "$(man --warnings -l "$page" 2>&1 >/dev/null)" \
    "$(zcat "$page" | groff -k -ww -man -z 2>&1)"; do
    if [ -n "$warnings" ]; then
      echo "$page: warnings:" >&2
      echo "$warnings" >&2
      failed=1
    fi
  done
  text=$(man -l "$page" 2>/dev/null)
  for section in "${sections[@]}"; do
    if ! grep -qx "$section" <<<"$text"; then
      echo "$page: no $section section" >&2
      failed=1
    fi
  done
  width=$(wc -L <<<"$text")
  if [ "$width" -gt 80 ]; then
    echo "$page: a line of $width columns" >&2
    failed=1
  fi
done
exit "$failed"
