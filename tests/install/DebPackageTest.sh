#!/usr/bin/env bash
# Makes the Debian package, checks its dependencies, unpacks it into a scratch root (dpkg -x) and checks the tree
# there as an installed one, one level played headless included.
# Usage: DebPackageTest.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vekt-deb-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$scratch/package" > "$scratch/cpack.log") \
  || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$scratch"/package/vekt_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libbullet libfreetype6 libsqlite3-0 libcurl4 libepoxy0 \
               libunibreak libgl1-mesa-dri; do
  grep -q "$package" <<< "$depends" || fail "the package does not depend on $package"
done
dpkg-deb -c "$deb" | grep "./usr/bin/vekt$" > /dev/null || fail "no /usr/bin/vekt in the package"

root=$scratch/root
dpkg -x "$deb" "$root"
here=$(dirname "$0")
bash "$here/CheckInstalledTree.sh" "$root/usr" "$scratch" /usr > "$scratch/check.log" 2>&1 \
  && cat "$scratch/check.log" || { cat "$scratch/check.log" >&2; exit 1; }
