#!/bin/sh
# calc --batch against single runs: one output line per input line, in order, each equal to what
# calc --input-json LINE --json prints with the same options (or its error with the same exit
# code); the same output on one thread and on three, and from standard input ("-") as from the
# file. $1 is velmora-cli, $2 the batch file; further arguments (--fields …, --no-input) go to
# every run.
set -u
cli=$1
batch=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" calc --batch "$batch" --threads 3 "$@" >"$work/three" || { echo "batch failed" >&2; exit 1; }
"$cli" calc --batch "$batch" --threads 1 "$@" >"$work/one" || exit 1
cmp -s "$work/one" "$work/three" || { echo "output depends on the threads" >&2; exit 1; }
"$cli" calc --batch - --threads 2 "$@" <"$batch" >"$work/stdin" || exit 1
cmp -s "$work/stdin" "$work/three" || { echo "standard input gives other lines" >&2; exit 1; }
[ "$(wc -l <"$batch")" -eq "$(wc -l <"$work/three")" ] || { echo "line counts differ" >&2; exit 1; }

n=0
while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    printf '%s' "$line" | tr -d '\r' >"$work/line.json"
    code=0
    "$cli" calc --input-json "$work/line.json" --json "$@" >"$work/single" 2>"$work/err" || code=$?
    got=$(sed -n "${n}p" "$work/three")
    if [ "$code" -eq 0 ]; then
        [ "$got" = "$(cat "$work/single")" ] || { echo "line $n differs from calc --json" >&2; exit 1; }
    else
        message=$(cat "$work/err")
        case "$got" in
        "{\"error\":\"$message\",\"exit\":$code}") ;;
        *) echo "line $n: '$got' is not error '$message' with exit $code" >&2; exit 1 ;;
        esac
    fi
done <"$batch"
echo "$n lines agree"
