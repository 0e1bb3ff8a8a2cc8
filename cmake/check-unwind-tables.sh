#!/bin/sh
# Checks that no unwind entry (FDE) of length zero starts where a real one starts, in each file
# given. A linker that keeps one lookup-table entry per start address may keep the empty one, and
# an exception thrown from the real function then finds no unwind entry and ends in std::terminate.
# Usage: check-unwind-tables.sh READELF FILE...
readelf=$1
shift
status=0
for file in "$@"; do
  "$readelf" --debug-dump=frames "$file" 2>/dev/null | awk -v name="$(basename "$file")" '
    / FDE cie=/ {
      for (i = 1; i <= NF; ++i) if ($i ~ /^pc=/) range = substr($i, 4)
      split(range, ends, /\.\./)
      ++count
      if (ends[1] == ends[2]) empty[ends[1]] = 1; else real[ends[1]] = 1
    }
    END {
      bad = 0
      for (start in empty) if (start in real) { ++bad; if (bad <= 10) shown = shown " 0x" start }
      if (!count) { print name ": no unwind entries could be read"; exit 1 }
      if (bad) { print name ": " bad " empty unwind entries start where a function starts:" shown; exit 1 }
      print name ": " count " unwind entries, none shadowed by an empty one"
    }' || status=1
done
exit $status
