#!/usr/bin/env bash
# The Debian packages the two commands install: ./run-example only what builds and runs the
# suite, no tool of the tests; ./run-tests that and the tests' own; the README names each list
# as the script has it.
# usage: dependency_lists_test.sh TOP_FOLDER
set -uo pipefail
top=$1
failed=0
problem() {
  echo "$*" >&2
  failed=1
}

build=$("$top/scripts/dependencies.sh" --list build | sort)
tests=$("$top/scripts/dependencies.sh" --list tests | sort)
[ -n "$build" ] || problem "no packages to build with"

# Packages that only tests, checks or other compilers use.
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux xvfb xterm x11-apps
  xdotool netpbm libreoffice-calc-nogui clang libclang-rt-14-dev lintian)
for tool in "${test_tools[@]}"; do
  grep -qx "$tool" <<<"$build" && problem "./run-example would install $tool, a tool of the tests"
  grep -qx "$tool" <<<"$tests" || problem "./run-tests would not install $tool"
done
missing=$(comm -23 <(echo "$build") <(echo "$tests"))
[ -z "$missing" ] || problem "./run-tests would not install what the build needs: $missing"

grep -q '^"$top/scripts/dependencies.sh" build$' "$top/run-example" ||
  problem "./run-example does not install the build's packages"
grep -q '^"$top/scripts/dependencies.sh" tests$' "$top/run-tests" ||
  problem "./run-tests does not install the tests' packages"

# README: a table row for each command, its packages in backticks.
readme_packages() {
  grep -F "| \`$1\` |" "$top/README.md" | cut -d'|' -f3 | grep -o '`[^`]*`' | tr -d '`' | sort
}
readme_build=$(readme_packages ./run-example)
readme_added=$(readme_packages ./run-tests)
[ "$readme_build" = "$build" ] ||
  problem "the README's packages of ./run-example differ:" \
    "$(diff <(echo "$readme_build") <(echo "$build"))"
[ "$(sort <<<"$readme_build"$'\n'"$readme_added")" = "$tests" ] ||
  problem "the README's packages of ./run-tests differ:" \
    "$(diff <(sort <<<"$readme_build"$'\n'"$readme_added") <(echo "$tests"))"
exit "$failed"
