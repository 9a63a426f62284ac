#!/bin/sh
# Ctrl+C during a long search (some ten seconds on two cores): the best design so far is printed,
# marked as not proved, and the command ends normally. $1 is velmora-cli, $2 the project.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" design "$2" --mode each >"$out" &
pid=$!
sleep 2
kill -INT "$pid"
wait "$pid"
code=$?
cat "$out"
[ "$code" -eq 0 ] || { echo "exit code $code" >&2; exit 1; }
grep -q "Pretraživanje je prekinuto: rezultat NIJE DOKAZAN." "$out" || exit 1
grep -q "^Natega 8: 2 → " "$out" || exit 1
