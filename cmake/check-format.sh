#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what .clang-format makes of it, and names the
# files. Run by CTest; the install script provides clang-format-14, whose output the sources follow.
set -uo pipefail
root="${1:?usage: check-format.sh SOURCE_DIR}"
format="$(command -v clang-format-14 || true)"
if [ -z "$format" ]; then
  echo "clang-format-14 is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
cd "$root" || exit 1
mapfile -d '' files < <(find chart platform tools tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
count=${#files[@]}
# clang-format names each file that differs in its warnings ("FILE:LINE:COL: warning: ...").
bad=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 100 "$format" --dry-run --style=file 2>&1 |
  grep -oE '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "$(echo "$bad" | wc -l) files differ from .clang-format (run clang-format-14 -i on them):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi
echo "$count files follow .clang-format"
