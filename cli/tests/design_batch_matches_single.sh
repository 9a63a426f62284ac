#!/bin/sh
# design --batch against single runs: one output line per input line, in order, each equal to
# what design --input-json LINE --json prints with the same options, but for the time taken
# ("seconds"), or to the error line of calc --batch for a line that is not an input object; the
# same lines on one thread and on three, and from standard input ("-"). $1 is velmora-cli, $2 the
# batch file; further arguments (--mode, --max-strands) go to every run.
set -u
cli=$1
batch=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
untimed() { sed 's/"seconds":[^,]*,//'; }

"$cli" design --batch "$batch" --threads 3 "$@" | untimed >"$work/three" || exit 1
"$cli" design --batch - --threads 1 "$@" <"$batch" | untimed >"$work/one" || exit 1
cmp -s "$work/one" "$work/three" || { echo "output depends on the threads or the source" >&2; exit 1; }
[ "$(wc -l <"$batch")" -eq "$(wc -l <"$work/three")" ] || { echo "line counts differ" >&2; exit 1; }

n=0
broken=0
while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    printf '%s' "$line" | tr -d '\r' >"$work/line.json"
    code=0
    "$cli" design --input-json "$work/line.json" --json "$@" >"$work/single" 2>"$work/err" || code=$?
    got=$(sed -n "${n}p" "$work/three")
    if [ "$code" -eq 0 ]; then
        [ "$got" = "$(untimed <"$work/single")" ] || { echo "line $n differs from design --json" >&2; exit 1; }
    else
        broken=$((broken + 1))
        message=$(cat "$work/err")
        case "$got" in
        "{\"error\":\"$message\",\"exit\":$code}") ;;
        *) echo "line $n: '$got' is not error '$message' with exit $code" >&2; exit 1 ;;
        esac
    fi
done <"$batch"
[ "$broken" -ge 2 ] || { echo "the batch should hold broken lines" >&2; exit 1; }
echo "$n lines agree, $broken of them broken"
