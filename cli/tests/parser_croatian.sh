#!/bin/sh
# The command line speaks Croatian only: the help of the program and of every command it lists
# (commands added later are found in the list), the messages of refused command lines, the help
# printed on stderr with exit 1 when no command is given, and --version on one whole line.
# $1 is velmora-cli.
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "$*" >&2
    failed=1
}

# Words and phrases of the parser library that must never reach the user. Whole words, in the
# library's own spelling, so Croatian text cannot match by accident.
english='Usage|Options|Positionals|Subcommands?|SUBCOMMANDS?|OPTIONS|REQUIRED|Excludes|Needs|Env|TEXT|INT|UINT|FLOAT|NUMBER|ENUM|BOOLEAN|Print this help|Display program version|help message|and exit|value in|OR|FAILED|Run with|for more information|not expected|is required|required|arguments|argument was|Expected|[Ee]xactly|At least|At most|not in range|could not|excludes|requires|allowed|[Ee]rror'

# No English word of the parser in the file $1, which shows what $2 printed.
no_english() {
    if grep -Ewn "$english" "$1" >"$work/found"; then
        fail "$2 prints the parser's English:"
        cat "$work/found" >&2
    fi
}

# Help of the program, and the commands it lists under "Naredbe:".
"$cli" --help >"$work/help" 2>&1 || fail "--help exits $?"
no_english "$work/help" "velmora-cli --help"
grep -q '^Uporaba: velmora-cli \[OPCIJE\] \[NAREDBA\]$' "$work/help" || fail "no usage line in --help"
commands=$(sed -n '/^Naredbe:$/,/^$/p' "$work/help" | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
count=0
for command in $commands; do
    count=$((count + 1))
    "$cli" "$command" --help >"$work/help-$command" 2>&1 || fail "$command --help exits $?"
    no_english "$work/help-$command" "velmora-cli $command --help"
    grep -q "^Uporaba: velmora-cli $command " "$work/help-$command" ||
        fail "$command --help has no usage line"
    grep -q '^  -h,--help  *Ispisuje ove upute i završava$' "$work/help-$command" ||
        fail "$command --help lacks the Croatian help flag"
done
[ "$count" -ge 6 ] || fail "only $count commands found in the help"

# No command: the help on stderr, nothing on stdout, exit 1.
code=0
"$cli" >"$work/out" 2>"$work/err" || code=$?
[ "$code" -eq 1 ] || fail "no command exits $code"
[ -s "$work/out" ] && fail "no command prints on stdout"
cmp -s "$work/err" "$work/help" || fail "no command does not print the help on stderr"

# The version, a whole line.
"$cli" --version >"$work/version" || fail "--version exits $?"
printf 'velmora-cli %s\n' "$(sed -n 's/^velmora-cli //p' "$work/version")" | cmp -s - "$work/version" ||
    fail "--version is not one line ending in a newline"
grep -Eq '^velmora-cli [0-9]+\.[0-9]+\.[0-9]+$' "$work/version" || fail "--version: $(cat "$work/version")"

# Refused command lines: exit 1 and the Croatian sentence that says what is wrong, then where to
# find the help.
check() {
    expected=$1
    shift
    code=0
    "$cli" "$@" >"$work/out" 2>"$work/err" || code=$?
    [ "$code" -eq 1 ] || fail "'$*' exits $code"
    no_english "$work/err" "'$*'"
    [ "$(sed -n 1p "$work/err")" = "$expected" ] || fail "'$*' says: $(cat "$work/err")"
    [ "$(sed -n 2p "$work/err")" = "Upute: velmora-cli --help, za pojedinu naredbu velmora-cli NAREDBA --help." ] ||
        fail "'$*' gives no way to the help: $(cat "$work/err")"
}
check 'Neočekivani argument: bogus.' bogus
check 'Neočekivani argumenti: b a.' a b
check '--threads: nedostaje vrijednost.' calc --batch x --threads
check '--threads: vrijednost 0 nije između 1 i 1024.' calc --batch x --threads 0
check '--threads zadaje se samo uz --batch.' calc --example --threads 2
check 'PROJEKT.vlm ne može se zadati uz --example.' calc p.vlm --example
check 'PROJEKT.vlm ne može se zadati uz --input-json.' report p.vlm --input-json i.json r.xml
check 'Nedostaje IZLAZ.' report --example
check '--mode: vrijednost some nije dopuštena; dopuštene su each, same.' design --example --mode some
check '--max-strands: vrijednost 5000 nije između 1 i 1000.' design --example --max-strands 5000
check 'Nedostaje OUT.vlm.' example
check 'Neočekivani argument: c.' report a b c
check '--width: vrijednost široko nije ispravna.' figure --example 0 x.svg --width široko

exit $failed
