#!/bin/sh
# calc --batch - and design --batch - answer each line while the input is still open: a pipe
# engine that writes a line and waits for its answer before writing the next must not hang.
# $1 is velmora-cli.
set -u
cli=$1
work=$(mktemp -d)
cleanup() {
    exec 3>&- 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 30 s until file $1 has $2 lines.
await_lines() {
    tries=0
    while [ "$(wc -l <"$1")" -lt "$2" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] || { echo "no answer to line $2 while the input is open" >&2; exit 1; }
        sleep 0.1
    done
}

for command in calc design; do
    rm -f "$work/in"
    mkfifo "$work/in"
    : >"$work/out"
    "$cli" "$command" --batch - --threads 2 <"$work/in" >"$work/out" &
    pid=$!
    exec 3>"$work/in"
    echo '{"QK": 5}' >&3
    await_lines "$work/out" 1
    echo 'no object' >&3
    await_lines "$work/out" 2
    echo '{"L": 24}' >&3
    await_lines "$work/out" 3
    exec 3>&-
    wait "$pid" || { echo "$command --batch - failed" >&2; exit 1; }
    pid=
    [ "$(wc -l <"$work/out")" -eq 3 ] || exit 1
    sed -n 2p "$work/out" | grep -q '^{"error":.*,"exit":2}$' || exit 1
    sed -n 3p "$work/out" | grep -q '"L":24' || exit 1
done
echo "both commands answer line by line"
