#!/usr/bin/env bash
# The main job: render charts into pictures under out/. Until the component draws, it shows
# what the platform layer has built.
set -euo pipefail
build=${1:-build/release}
mkdir -p out
if [ -x "$build/tools/chart-render" ]; then
  "$build/tools/chart-render" --out out
elif [ -x "$build/tools/charthost" ]; then
  "$build/tools/charthost" classes
else
  echo "The component does not draw charts yet; the platform libraries were built in $build."
fi
