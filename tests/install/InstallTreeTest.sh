#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the tree and its desktop files with the validators, then plays
# one level headless with the installed game started from another folder.
# Usage: InstallTreeTest.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vekt-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" > "$scratch/install.log"
here=$(dirname "$0")
exec bash "$here/CheckInstalledTree.sh" "$prefix" "$scratch"
