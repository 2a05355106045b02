#!/usr/bin/env bash
# SIGTERM and SIGINT end a headless game after its frame: exit 0, the store closed whole (no -wal left behind).
# Usage: QuitSignalTest.sh VEKT_AUTOPLAY
set -euo pipefail
autoplay=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/vekt-quit-XXXXXX")
trap 'rm -rf "$work"' EXIT
for signal in TERM INT; do
  store="$work/$signal.sqlite3"
  "$autoplay" --games 50 --seed 3 --store "$store" >"$work/out" 2>"$work/err" &
  pid=$!
  sleep 2
  kill -"$signal" "$pid"
  status=0
  timeout 30 tail --pid="$pid" -f /dev/null || { echo "SIG$signal: still running after 30 s"; kill -9 "$pid"; exit 1; }
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal: exit status $status, expected 0"; cat "$work/err"; exit 1
  fi
  if [ -e "$store-wal" ]; then
    echo "SIG$signal: the store was not closed ($store-wal is left)"; exit 1
  fi
  check=$(sqlite3 "$store" 'pragma integrity_check')
  [ "$check" = ok ] || { echo "SIG$signal: integrity_check says $check"; exit 1; }
done
echo "both signals end autoplay cleanly"
