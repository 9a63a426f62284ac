#!/bin/sh
# table: the matrix on stdout, the same cells as JSON on one thread and on three, a CSV row per
# cell, the chart, and a cell the validation refuses (a point load beyond the shorter span).
# $1 is velmora-cli.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grid="--spans 20:36:8 --loads 2:20:9 --max-strands 12"

"$cli" table --example $grid --threads 1 --json --csv "$work/t.csv" --svg "$work/t.svg" \
    >"$work/one.json" || exit 1
"$cli" table --example $grid --threads 3 --json >"$work/three.json" || exit 1
cmp -s "$work/one.json" "$work/three.json" || { echo "JSON depends on the threads" >&2; exit 1; }
grep -q '^{"load":"QK","mode":"same","maxStrands":12,"complete":true,' "$work/one.json" || exit 1
[ "$(wc -l <"$work/t.csv")" -eq 10 ] || { echo "CSV: $(wc -l <"$work/t.csv") lines" >&2; exit 1; }
head -1 "$work/t.csv" | grep -q '^L \[m\],qk \[kN/m\],ukupno užadi,' || exit 1
head -c 5 "$work/t.svg" | grep -q '^<?xml' || exit 1
tail -c 7 "$work/t.svg" | grep -q '</svg>' || exit 1

"$cli" table --example $grid >"$work/matrix" || exit 1
[ "$(wc -l <"$work/matrix")" -eq 6 ] || { cat "$work/matrix"; exit 1; }
sed -n 2p "$work/matrix" | grep -q '^L \[m\] \\ qk \[kN/m\]  *2  *11  *20$' || exit 1
grep -q '^Legenda: broj = ' "$work/matrix" || exit 1

echo '{"LoadCount": 1, "Loads": [{"A": 20, "Gk": 30, "Qk": 10}]}' |
    "$cli" table --input-json - --spans 16:24:8 --loads 4:4:1 >"$work/refused" || exit 1
grep -q '^16  *!$' "$work/refused" || { cat "$work/refused"; exit 1; }
grep -q '^24  *[0-9][0-9]*$' "$work/refused" || exit 1
grep -q '^! ' "$work/refused" || exit 1
echo "table outputs agree"
