#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quiet and quick when everything is already there.
# With the argument "fuzz": clang 16 and its runtimes (libFuzzer, the sanitizers) for make fuzz.
set -euo pipefail

packages=(
  cmake g++ make ninja-build lld pkg-config
  # libboost-dev brings the Boost headers, Boost.Container and Boost.Multiprecision among them.
  libboost-dev libcairo2-dev libpango1.0-dev libpng-dev libxml2-dev
  fonts-dejavu-core googletest libgtest-dev libgmock-dev libbenchmark-dev ccache
  # librsvg rasterises the markup documents for the test of their short and full forms.
  librsvg2-dev
  # faketime runs the Release pass of the tests a year ahead of the real date.
  faketime
  # The sources follow .clang-format as clang-format 14 writes it; make test checks them.
  clang-format-14
)
if [ "${1:-}" = "fuzz" ]; then
  # clang 16: the sources capture structured bindings in lambdas, which clang 14 refuses.
  packages=(clang-16 libclang-rt-16-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
