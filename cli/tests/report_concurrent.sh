#!/bin/sh
# Reports written at the same time do not disturb each other: four report commands run together,
# each writes the same package as a run on its own, and the private temporary folder is left
# empty. $1 is velmora-cli.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
XDG_RUNTIME_DIR=$work/run
export XDG_RUNTIME_DIR

pids=""
for n in 1 2 3 4; do
    "$cli" report --example "$work/together$n.xml" --date 05.03.2024. 2>"$work/err$n" &
    pids="$pids $!"
done
n=0
for pid in $pids; do
    n=$((n + 1))
    wait "$pid" || { echo "report $n failed: $(cat "$work/err$n")" >&2; exit 1; }
done

"$cli" report --example "$work/alone.xml" --date 05.03.2024. || { echo "report alone failed" >&2; exit 1; }
for n in 1 2 3 4; do
    cmp -s "$work/alone.xml" "$work/together$n.xml" ||
        { echo "report $n written together differs from the one written alone" >&2; exit 1; }
done
tail -c 200 "$work/alone.xml" | grep -q '</pkg:package>' || { echo "package is not whole" >&2; exit 1; }

left=$(ls -A "$work/run/velmora")
[ -z "$left" ] || { echo "left in the private folder: $left" >&2; exit 1; }
echo "four reports written together equal the one written alone"
