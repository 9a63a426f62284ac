#!/bin/sh
# Every command that takes a beam gives the same output for a project file as for the same beam
# as an input object (--input-json FILE) and from standard input (--input-json -): what it prints
# and every file it writes, byte for byte. The input object is the "input" of calc PROJECT.vlm
# --json. Two beams, the example (post-tensioned) and a pretensioned project with point loads;
# each case must also tell the two beams apart, so a source that fell back to the example fails.
# The help of each such command shows the one line that explains ULAZ.
# $1 is velmora-cli, $2 the folder of the test data, $3 the command (calc, report, figure,
# magnel, design, table).
set -u
cli=$1
data=$2
command=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cases of each command: its arguments with SRC where the beam goes and OUT for the file or
# folder it writes. Design prints the time it took, which is dropped before comparing. `rest` is
# what the command needs after the beam, for the refused empty names.
rest=
case $command in
calc) cases='calc SRC
calc SRC --json' ;;
report) cases='report SRC OUT.xml --date 05.03.2024.' rest="$work/x.xml" ;;
figure) cases='figure SRC all OUT
figure SRC 8 OUT.svg --width 800' rest="0 $work/x.svg" ;;
magnel) cases='magnel SRC
magnel SRC --json' ;;
design) cases='design SRC --mode each --max-strands 12
design SRC --max-strands 12 --json' ;;
table) cases='table SRC --spans 16:24:8 --loads 4:8:4 --max-strands 12 --json'
    rest='--spans 20:20:1 --loads 2:2:1' ;;
*) echo "unknown command $command" >&2; exit 2 ;;
esac

untimed() {
    sed -e '/^Proračunato varijanti: /d' -e 's/"seconds":[^,]*,//'
}

# run NAME ARGS SOURCE...: the command of ARGS with SOURCE for SRC; what it prints (untimed) and
# then every file it wrote, in $work/result-NAME. Standard input is the caller's.
run() {
    name=$1
    args=$2
    shift 2
    out=$work/$name.files
    rm -rf "$out"
    mkdir "$out"
    src="$*"
    set --
    for word in $args; do
        case $word in
        SRC) for part in $src; do set -- "$@" "$part"; done ;;
        OUT*) set -- "$@" "$out/written${word#OUT}" ;;
        *) set -- "$@" "$word" ;;
        esac
    done
    code=0
    "$cli" "$@" >"$work/$name.stdout" 2>"$work/$name.stderr" || code=$?
    if [ "$code" -ne 0 ]; then
        echo "'$*' exits $code: $(cat "$work/$name.stderr")" >&2
        return 1
    fi
    {
        untimed <"$work/$name.stdout"
        find "$out" -type f | sort | while IFS= read -r file; do
            echo "== ${file#"$out"}"
            cat "$file"
        done
    } >"$work/result-$name"
    [ -s "$work/result-$name" ] || { echo "'$*' gives nothing" >&2; return 1; }
}

"$cli" example "$work/example.vlm" || exit 1
failed=0
echo "$cases" | while IFS= read -r args; do
    for project in "$work/example.vlm" "$data/calc_project.vlm"; do
        beam=$(basename "$project" .vlm)
        "$cli" calc "$project" --json --fields AllOk 2>/dev/null |
            sed -n 's/^{"input":\(.*\),"results":{"AllOk":[a-z]*}}$/\1/p' >"$work/$beam.json"
        [ -s "$work/$beam.json" ] || { echo "no input object of $beam" >&2; exit 1; }
        run "$beam-project" "$args" "$project" || exit 1
        run "$beam-file" "$args" --input-json "$work/$beam.json" || exit 1
        run "$beam-stdin" "$args" --input-json - <"$work/$beam.json" || exit 1
        for variant in file stdin; do
            cmp -s "$work/result-$beam-project" "$work/result-$beam-$variant" || {
                echo "$args: --input-json ($variant) differs from $beam.vlm:" >&2
                diff "$work/result-$beam-project" "$work/result-$beam-$variant" | cut -c 1-200 |
                    head -5 >&2
                exit 1
            }
        done
    done
    cmp -s "$work/result-example-project" "$work/result-calc_project-project" &&
        { echo "$args: the two beams give the same output" >&2; exit 1; }
    echo "$args: the same for the project file, --input-json FILE and --input-json -"
done || failed=1

# An empty name is refused with a usage error, whichever way the beam is named, and nothing is
# written.
refused() {
    expected=$1
    shift
    code=0
    "$cli" "$@" >"$work/out" 2>"$work/err" || code=$?
    if [ "$code" -ne 1 ] || [ "$(cat "$work/err")" != "$expected" ]; then
        echo "'$*' exits $code: $(cat "$work/err")" >&2
        failed=1
    fi
}
# shellcheck disable=SC2086 # rest is words
refused 'Ime datoteke projekta je prazno.' "$command" "" $rest
# shellcheck disable=SC2086
refused 'Ime datoteke uz --input-json je prazno.' "$command" --input-json "" $rest
[ -e "$work/x.xml" ] || [ -e "$work/x.svg" ] && { echo "an empty name wrote a file" >&2; failed=1; }

# The help: the usage names ULAZ, and the line that explains it is the one calc shows.
"$cli" calc --help | grep '^ULAZ = ' >"$work/calc.help"
[ -s "$work/calc.help" ] || { echo "calc --help does not explain ULAZ" >&2; exit 1; }
"$cli" "$command" --help >"$work/help" || exit 1
grep -q "^Uporaba: velmora-cli $command ULAZ " "$work/help" ||
    { echo "$command --help: the usage does not begin with ULAZ" >&2; failed=1; }
grep '^ULAZ = ' "$work/help" | cmp -s - "$work/calc.help" ||
    { echo "$command --help explains ULAZ otherwise than calc" >&2; failed=1; }
exit $failed
