#!/bin/sh
# The PDF report's contents page lists every chapter and section with the page on which the PDF
# shows its heading, read from the PDF's text (pdftotext -layout, one page per form feed).
# $1 is velmora-cli, $2 the source (--example or a project file). Exits 77 (skipped) without
# LibreOffice or pdftotext.
set -u
cli=$1
source=$2
command -v soffice >/dev/null 2>&1 || { echo "LibreOffice (soffice) is not installed"; exit 77; }
command -v pdftotext >/dev/null 2>&1 || { echo "pdftotext is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" report "$source" "$work/r.pdf" --date 05.03.2024. 2>"$work/err" ||
    { echo "report failed: $(cat "$work/err")" >&2; exit 1; }
[ -s "$work/err" ] && { echo "unexpected warning: $(cat "$work/err")" >&2; exit 1; }
pdftotext -layout "$work/r.pdf" "$work/r.txt" || exit 1

# Pages are records. The contents are the lines "title.....N" of the pages from the one headed
# "Sadržaj" on; each title must head a later page, and the first such page must be N.
awk 'BEGIN { RS = "\f" }
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
{
    page = NR
    lines = split($0, line, "\n")
    for (k = 1; k <= lines; k++) {
        text = trim(line[k])
        if (text == "Sadržaj" && contents == 0) contents = page
        if (contents > 0 && (entryPage == 0 || entryPage >= page - 1) &&
            match(text, /\.\.+ *[0-9]+$/)) {
            n++
            title[n] = trim(substr(text, 1, RSTART - 1))
            number[n] = substr(text, RSTART)
            gsub(/[^0-9]/, "", number[n])
            entryPage = page
        } else if (text != "") {
            heading[page, text] = 1
        }
    }
    pages = page
}
END {
    if (n < 40) { print "only " n " contents entries" > "/dev/stderr"; exit 1 }
    bad = 0
    for (e = 1; e <= n; e++) {
        found = 0
        for (p = entryPage + 1; p <= pages && !found; p++) if ((p, title[e]) in heading) found = p
        if (found != number[e]) {
            print "\"" title[e] "\": contents say page " number[e] ", the PDF shows it on " found > "/dev/stderr"
            bad = 1
        }
    }
    if (bad) exit 1
    print n " contents entries, each on the page the PDF shows"
}' "$work/r.txt"
