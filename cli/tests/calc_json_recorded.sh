#!/bin/sh
# calc --json prints, byte for byte, the recorded output of the example beam and of every recorded
# run. $1 is velmora-cli, $2 the recorded example, $3 the folder of recorded runs.
set -u
cli=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$cli" calc --example --json >"$out" || exit 1
cmp "$out" "$2" || { echo "the example beam's JSON changed" >&2; exit 1; }
count=0
for input in "$3"/*.input.json; do
    expected=${input%.input.json}.expected.json
    "$cli" calc --input-json "$input" --json >"$out" || exit 1
    # The recorded files may lack the final line end.
    if ! cmp -s "$out" "$expected" && ! { cat "$expected"; echo; } | cmp -s "$out" -; then
        echo "$(basename "$input"): JSON changed" >&2
        exit 1
    fi
    count=$((count + 1))
done
[ "$count" -ge 10 ] || { echo "only $count recorded runs" >&2; exit 1; }
echo "example and $count runs byte-equal"
