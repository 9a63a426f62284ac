#!/bin/sh
# Ctrl+C during a long table: the cells finished so far are printed, the others marked, the table
# said to be incomplete, and the command ends normally. The short spans take milliseconds, the
# longest several seconds each. $1 is velmora-cli, $2 the project.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" table "$2" --mode each --spans 8:28:4 --loads 10:10:1 --threads 2 >"$out" &
pid=$!
sleep 3
kill -INT "$pid"
wait "$pid"
code=$?
cat "$out"
[ "$code" -eq 0 ] || { echo "exit code $code" >&2; exit 1; }
grep -q "^PRORAČUN JE PREKINUT: tablica je nepotpuna (proračunato [1-5] od 6 polja)\.$" "$out" || exit 1
grep -q "^8  *8$" "$out" || exit 1
grep -q "^28  *?$" "$out" || exit 1
grep -q "; ? = nije proračunato\.$" "$out" || exit 1
