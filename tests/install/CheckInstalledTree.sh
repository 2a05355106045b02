#!/usr/bin/env bash
# Checks an installed tree: its layout, the desktop entry and AppStream metadata, and one level played headless.
# Usage: CheckInstalledTree.sh PREFIX SCRATCH [INSTALLED_FOR]
#   INSTALLED_FOR: the prefix the tree was made for, when it was unpacked elsewhere (default: PREFIX)
set -euo pipefail
prefix=$1
scratch=$2
installed_for=${3:-$1}
fail() { echo "FAIL: $*" >&2; exit 1; }

for path in bin/vekt bin/vekt-autoplay; do
  [ -x "$prefix/$path" ] || fail "$path is not an installed program"
done
for path in share/vekt/data/Velmora_en.json share/vekt/assets/scenes/StartUp.json \
            share/vekt/assets/fonts/DejaVuSans.ttf share/vekt/screenshots/level.png \
            share/applications/org.vekt.Vekt.desktop share/metainfo/org.vekt.Vekt.metainfo.xml \
            share/doc/vekt/LICENSE share/doc/vekt/THIRD-PARTY-NOTICES.md share/doc/vekt/DejaVuSans.LICENSE.txt \
            share/doc/vekt/DroidSansFallbackFull.LICENSE.txt; do
  [ -s "$prefix/$path" ] || fail "$path is missing or empty"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vekt.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

desktop-file-validate "$prefix/share/applications/org.vekt.Vekt.desktop"
appstream-util validate-relax --nonet "$prefix/share/metainfo/org.vekt.Vekt.metainfo.xml"
grep -q "file://$installed_for/share/vekt/screenshots/level.png" "$prefix/share/metainfo/org.vekt.Vekt.metainfo.xml" \
  || fail "the metadata does not name the installed screenshot"

version=$("$prefix/bin/vekt" --version) && [[ $version =~ ^vekt\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: $version"
help=$("$prefix/bin/vekt" --help) && [[ $help == *--reset* ]] || fail "--help"
status=0
"$prefix/bin/vekt" --no-such-option > /dev/null 2> "$scratch/usage.txt" || status=$?
[ "$status" = 2 ] && grep "usage: vekt" "$scratch/usage.txt" > /dev/null || fail "an unknown option gave status $status"

# From a folder with no data of its own, with a per-user folder of the test's own and no display.
mkdir -p "$scratch/elsewhere" "$scratch/home"
(cd "$scratch/elsewhere" &&
  XDG_DATA_HOME=$scratch/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$prefix/bin/vekt" -- --games 1 --max-levels 1 --seed 3 > "$scratch/play.log" 2>&1) \
  || { cat "$scratch/play.log" >&2; fail "the installed game did not play a level"; }
grep '"event":"level"' "$scratch/play.log" > /dev/null || { cat "$scratch/play.log" >&2; fail "no level was played"; }
cat "$scratch/play.log"
echo "installed tree at $prefix: OK"
