#!/bin/sh
# The README's recipe for studies across machines, run on this machine: GNU parallel cuts a study
# of 2 000 lines into blocks, runs calc --batch - on each with two job slots (--sshlogin 2/:, the
# local machine) and merges the answers in order (--keep-order); the result must equal one
# calc --batch run byte for byte. The blocks are small here so that the study is cut into many.
# Skipped (exit 77) when GNU parallel is not installed. $1 is velmora-cli.
set -u
cli=$1
if ! command -v parallel >/dev/null 2>&1; then
    echo "GNU parallel is not installed (Debian package parallel): test skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Spans 12 … 35.9 m, variable loads 1 … 20 kN/m, both methods, and a broken line now and then.
i=0
while [ "$i" -lt 2000 ]; do
    if [ $((i % 250)) -eq 7 ]; then
        echo '{"L": }'
    else
        mode=false
        [ $((i % 2)) -eq 1 ] && mode=true
        echo "{\"L\": $((12 + i % 24)).$((i % 10)), \"QK\": $((1 + i % 20)), \"Mode\": $mode}"
    fi
    i=$((i + 1))
done >"$work/study.jsonl"

fields="AllOk,Mcr,WInf"
"$cli" calc --batch "$work/study.jsonl" --threads 2 --fields "$fields" --no-input \
    >"$work/one" || exit 1
HOME=$work parallel --will-cite --pipe --block 20k --keep-order --sshlogin 2/: \
    "$cli" calc --batch - --threads 1 --fields "$fields" --no-input \
    <"$work/study.jsonl" >"$work/merged" || { echo "parallel failed" >&2; exit 1; }
[ "$(wc -l <"$work/one")" -eq 2000 ] || { echo "calc --batch gave $(wc -l <"$work/one") lines" >&2; exit 1; }
cmp "$work/one" "$work/merged" || { echo "parallel's merged output differs" >&2; exit 1; }
echo "2000 lines through GNU parallel equal one calc --batch run"
