#!/usr/bin/env bash
# Writes cmake/hot-text.txt: the functions of the component and the platform libraries that the
# render workloads run, which the shipped libraries and the benchmarks place together at link time
# (chart_pack_relocations). A page of code is mapped whole, and the kernel maps the pages around
# each one it faults in, so code that runs scattered among code that does not keeps most of the text
# resident. Run it on a Release build after changes that move work between functions; an entry that
# no longer names a function is ignored, and a function missing from the list only lies elsewhere.
# Usage: cmake/hot-text.sh BUILD_DIR   (needs valgrind; takes a few minutes)
set -euo pipefail
build="$(cd "${1:?usage: hot-text.sh BUILD_DIR}" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="$build/bench/bench_render_workloads"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every workload in both formats on both drawing routes, one render each; three at a time.
runs=()
for version in 80324 80315; do
  for workload in a b c d e; do
    for format in png svg; do runs+=("$version $workload $format"); done
  done
done
printf '%s\n' "${runs[@]}" | xargs -P 3 -L 1 sh -c '
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$0/$2$3$4.out" \
    "$1" --version "$2" "$3" "$4" "$0/$2$3$4.picture" 1 >"$0/$2$3$4.log" 2>&1 ||
    { echo "callgrind failed on $2 $3 $4:" >&2; tail -5 "$0/$2$3$4.log" >&2; exit 255; }' "$work" "$bench"

# Functions of the build's own files (not the system libraries'), by the number of runs that enter
# them, most first, then by name: code every chart runs lies together, then what fewer charts run.
for out in "$work"/*.out; do
  callgrind_annotate --threshold=100 --inclusive=no "$out" |
    awk -v build="$build/" '
      /^ *[0-9,]+ +\([ 0-9.]+%\) +[^ ]+:[^ ]+ \[/ {
        object = $NF; gsub(/[][]/, "", object)
        if (index(object, build) != 1) next
        name = $(NF - 1); sub(/^.*:/, "", name)
        if (name !~ /^[A-Za-z_.][A-Za-z0-9_.]*$/) next
        print name
        # A thunk may lie in the section of the function it adjusts "this" for, and a
        # complete-object constructor or destructor is an alias of the base-object one, whose name
        # the section has.
        target = name
        if (sub(/^_ZTh(n?[0-9]+_)/, "_Z", target) || sub(/^_ZTv(n?[0-9]+_)(n?[0-9]+_)/, "_Z", target))
          print target
        if (sub(/C1E/, "C2E", target) || sub(/D1E/, "D2E", target)) print target
      }' | sort -u
done | sort | uniq -c | sort -k1,1nr -k2,2 | awk '{ print $2 }' >"$work/names"

{
  echo "# Made by cmake/hot-text.sh from the render workloads; see there. One function a line."
  cat "$work/names"
} >"$root/cmake/hot-text.txt"
echo "cmake/hot-text.txt: $(wc -l <"$work/names") functions"
