#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the tree and its desktop files with the validators, then plays
# one level headless with the installed game started from another folder, and once more from the tree --data names.
# Usage: InstallTreeTest.sh BUILD_DIR
set -euo pipefail
# No window, even where there is a display: the game then hands over to its headless player.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vekt-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"
here=$(dirname "$0")
bash "$here/CheckInstalledTree.sh" "$prefix" "$scratch"

# The programs alone, with no data beside or above them, play from the tree --data names.
mkdir -p "$scratch/lonely/bin" "$scratch/lonely-home"
cp "$prefix/bin/vekt" "$prefix/bin/vekt-autoplay" "$scratch/lonely/bin/"
status=0
XDG_DATA_HOME=$scratch/lonely-home "$scratch/lonely/bin/vekt" -- --games 1 --max-levels 1 > "$scratch/lost.log" 2>&1 \
  || status=$?
[ "$status" != 0 ] || { echo "FAIL: the programs played with no data tree" >&2; exit 1; }
XDG_DATA_HOME=$scratch/lonely-home "$scratch/lonely/bin/vekt" --data "$prefix/share/vekt" -- --games 1 --max-levels 1 \
  > "$scratch/data.log" 2>&1 || { cat "$scratch/data.log" >&2; echo "FAIL: --data did not play" >&2; exit 1; }
grep '"event":"level"' "$scratch/data.log" > /dev/null || { cat "$scratch/data.log" >&2; exit 1; }
echo "--data $prefix/share/vekt: OK"
