#!/usr/bin/env bash
# scripts/setup run with packages missing by a user who is not root and has no sudo: it names the missing packages
# and the one command that installs them, builds nothing, and fails.
# Usage: WithoutSudoTest.sh PATH_OF_SETUP
set -euo pipefail
setup=$1
folder=$(mktemp -d "${TMPDIR:-/tmp}/vekt-setup-test-XXXXXX")
trap 'rm -rf "$folder"' EXIT

# A checkout holding the script and a package list of one installed package and two that no Debian has.
mkdir -p "$folder/checkout/scripts"
cp "$setup" "$folder/checkout/scripts/setup"
printf '%s\n' bash vekt-absent-one vekt-absent-two > "$folder/checkout/scripts/packages.txt"

# The tools the script may call, and no sudo.
mkdir "$folder/bin"
for tool in bash dirname dpkg-query grep id cmake nproc apt-get; do
  if path=$(command -v "$tool"); then ln -s "$path" "$folder/bin/$tool"; fi
done

# Root is seen as an unmapped user inside a user namespace of its own; anyone else runs the script as they are.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(unshare --user)
status=0
"${as_user[@]}" /usr/bin/env PATH="$folder/bin" "$folder/checkout/scripts/setup" release \
  > "$folder/out" 2> "$folder/err" || status=$?

fail() {
  echo "FAIL: $1" >&2
  echo "--- exit status $status; standard output:" >&2
  cat "$folder/out" >&2
  echo "--- standard error:" >&2
  cat "$folder/err" >&2
  exit 1
}
[ "$status" -ne 0 ] || fail "the script succeeded"
grep -q "command not found" "$folder/err" && fail "the script ran a command that is not there"
grep -q "missing: vekt-absent-one vekt-absent-two$" "$folder/err" || fail "the missing packages are not named"
expected="su -c 'apt-get update && apt-get install -y --no-install-recommends vekt-absent-one vekt-absent-two'"
grep -qF "$expected" "$folder/err" || fail "no command that installs them: $expected"
[ ! -e "$folder/checkout/build" ] || fail "the script went on to build"
echo "setup without root or sudo: names the missing packages and fails"
