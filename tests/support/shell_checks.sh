# SPDX-License-Identifier: MIT
# Shared by the shell tests of the tools: a scratch folder in $work, removed at exit, and `fail`,
# which reports a broken check and counts it so that the other checks still run. A test sources
# this file first and ends with `checks_done`, which exits 1 when any check failed.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

checks_done() {
  [ "$failures" -eq 0 ] || exit 1
  exit 0
}
