#!/usr/bin/env python3
"""Reads vekt-autoplay's JSON lines (files or standard input) and prints the balance figures per level template
and for all games, then whether they meet the balance targets; exits 1 when they do not.

    vekt-autoplay --games 50 --seed 1 | python3 tools/playstats/playstats.py
"""

import json
import statistics
import sys

PERFECT_SHARE = 0.2     # at least one level in five ends perfect
MEDIAN_LEVELS = 8       # the median game lasts at least this many levels, and ends lost rather than cut short
LONGEST_LEVEL = 180.0   # game seconds


def read(lines):
    """The level and game events; a line cut short by a run still going or stopped is skipped and said."""
    levels, games = [], []
    for line in lines:
        line = line.strip()
        if not line.startswith("{"):
            continue
        try:
            event = json.loads(line)
        except json.JSONDecodeError:
            print("skipped an unfinished line: " + line[:60], file=sys.stderr)
            continue
        if event.get("event") == "level":
            levels.append(event)
        elif event.get("event") == "game":
            games.append(event)
    return levels, games


def report(levels, games):
    by_name = {}
    for level in levels:
        by_name.setdefault((level["level"], level["name_id"]), []).append(level)
    print("%-5s %-22s %6s %8s %7s %8s %8s %8s" % ("index", "template", "played", "perfect", "share", "mean s",
                                                 "max s", "stock"))
    for (index, name), runs in sorted(by_name.items()):
        perfect = sum(1 for r in runs if r["completion"] == "perfect")
        seconds = [r["sim_seconds"] for r in runs]
        stock = statistics.mean(r["ball_stock"] + r["ball_bonus"] for r in runs)
        print("%-5d %-22s %6d %8d %6.0f%% %8.1f %8.1f %8.1f" % (index, name, len(runs), perfect,
                                                               100.0 * perfect / len(runs), statistics.mean(seconds),
                                                               max(seconds), stock))
    perfect = sum(1 for r in levels if r["completion"] == "perfect")
    share = perfect / len(levels) if levels else 0.0
    lengths = [g["levels_played"] for g in games]
    median = statistics.median(lengths) if lengths else 0
    longest = max((r["sim_seconds"] for r in levels), default=0.0)
    # A game ends when a level collects nothing; one whose last level collected balls was stopped at --max-levels.
    last = {}
    for level in levels:
        last[level["game"]] = level
    cut = sum(1 for g in games if g["game"] in last and last[g["game"]]["collected"] > 0)
    never = [name for (_, name), runs in sorted(by_name.items())
             if not any(r["completion"] == "perfect" for r in runs)]
    # The quartiles show the spread of game lengths that the median and the extremes hide.
    quartiles = statistics.quantiles(lengths, n=4) if len(lengths) > 1 else [median, median, median]
    print("levels %d, perfect %d (%.0f%%); games %d, levels per game median %s (quartiles %g-%g, min %s, max %s); "
          "longest level %.1f s" % (len(levels), perfect, 100.0 * share, len(games), median, quartiles[0], quartiles[2],
                                    min(lengths, default=0), max(lengths, default=0), longest))
    if cut:
        print("games stopped at the level cap instead of ending: %d" % cut)
    if never:
        print("never perfect: " + ", ".join(never))
    met = (share >= PERFECT_SHARE and not never and median >= MEDIAN_LEVELS and 2 * cut < len(games)
           and longest <= LONGEST_LEVEL)
    print("targets " + ("met" if met else "missed"))
    return met


def main():
    if len(sys.argv) > 1:
        lines = []
        for path in sys.argv[1:]:
            with open(path, encoding="utf-8") as f:
                lines += f.readlines()
    else:
        lines = sys.stdin.readlines()
    levels, games = read(lines)
    return 0 if report(levels, games) else 1


if __name__ == "__main__":
    sys.exit(main())
