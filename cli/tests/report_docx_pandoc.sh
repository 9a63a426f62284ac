#!/bin/sh
# Another reader of the report's .docx: pandoc reads every equation and every table of it (as many
# Math and Table elements as the document has m:oMath and w:tbl elements). $1 is velmora-cli, $2
# cmake (to unpack the .docx). Exits 77 (skipped) without pandoc.
set -u
cli=$1
cmake=$2
command -v pandoc >/dev/null 2>&1 || { echo "pandoc is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without LibreOffice on PATH: the layout pass changes no element, only page numbers.
PATH=/nonexistent-velmora "$cli" report --example "$work/r.docx" --date 05.03.2024. 2>/dev/null ||
    { echo "report failed" >&2; exit 1; }
(cd "$work" && "$cmake" -E tar xf r.docx) || { echo "not a zip" >&2; exit 1; }
equations=$(grep -o '<m:oMath>' "$work/word/document.xml" | wc -l)
tables=$(grep -o '<w:tbl>' "$work/word/document.xml" | wc -l)
pandoc -f docx -t json "$work/r.docx" -o "$work/r.json" 2>"$work/err" ||
    { echo "pandoc cannot read the report: $(cat "$work/err")" >&2; exit 1; }
read_equations=$(grep -o '"t":"Math"' "$work/r.json" | wc -l)
read_tables=$(grep -o '"t":"Table"' "$work/r.json" | wc -l)
echo "pandoc read $read_equations of $equations equations and $read_tables of $tables tables"
[ "$equations" -gt 200 ] && [ "$read_equations" -eq "$equations" ] && [ "$tables" -ge 11 ] &&
    [ "$read_tables" -eq "$tables" ]
