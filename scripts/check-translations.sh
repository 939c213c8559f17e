#!/usr/bin/env bash
# Fails when a text of src/ has no finished translation in a .ts file: lupdate brings a copy of
# the file up to date with the sources, and every message it leaves unfinished is a new text or
# one nobody has translated yet. The file itself is left as it is.
# Usage: scripts/check-translations.sh LUPDATE SRC_DIR TS_FILE...
set -euo pipefail
lupdate=$1
src=$2
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/horvel-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$src" -ts "$copy" >"$work/log" 2>&1 || {
    cat "$work/log"
    exit 1
  }
  # One line per message left unfinished: its context and its source text.
  missing=$(awk '
    /<name>/ { ctx = $0; sub(/.*<name>/, "", ctx); sub(/<\/name>.*/, "", ctx) }
    /<message/ { src = ""; open = 1; unfinished = 0 }
    open && /<source>/ { src = $0; sub(/.*<source>/, "", src); sub(/<\/source>.*/, "", src) }
    open && /type="unfinished"/ { unfinished = 1 }
    /<\/message>/ { if (unfinished) print ctx ": " src; open = 0 }
  ' "$copy")
  if [[ -n $missing ]]; then
    echo "$ts: texts without a finished translation:"
    echo "$missing"
    status=1
  fi
done
exit $status
