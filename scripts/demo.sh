#!/usr/bin/env bash
# The main job: every chart type drawn through the component's own picture rendering into
# out/gallery/ (PNG and SVG, with an index.html that says which types are drawn).
set -euo pipefail
build=${1:-build/release}
if [ ! -x "$build/tools/chart-render" ]; then
  echo "demo: $build/tools/chart-render is not built" >&2
  exit 1
fi
mkdir -p out
# A fresh gallery: pictures of an earlier run (a type once not drawn) would linger beside the new.
rm -rf out/gallery
"$build/tools/chart-render" --gallery out/gallery
echo "demo: open out/gallery/index.html"
