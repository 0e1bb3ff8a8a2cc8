# The two commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
# Ninja where the install script provides it. Each generator has build directories of its own,
# since CMake refuses to reuse a directory configured by another one. Expanded when a recipe
# runs, so after deps has installed ninja.
NINJA = $(shell command -v ninja 2>/dev/null)
GENERATOR = $(if $(NINJA),-G Ninja)
DEBUG_DIR = build/$(if $(NINJA),ninja-)debug
RELEASE_DIR = build/$(if $(NINJA),ninja-)release
# One Release tree for the demo, the benchmarks and the Release pass of the tests: what is tested is
# what is shipped.
RELEASE_OPTIONS = -DCMAKE_BUILD_TYPE=Release -DCHART_BUILD_TESTS=ON
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: test demo bench fuzz deps clean

deps:
	@./scripts/install-deps.sh

# The whole suite twice: the Debug build under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the Release build that make demo ships (same flags, same linker), so that a fault only the optimised
# or linked code shows cannot hide. The Release pass runs a year ahead of today, fourteen hours east
# of UTC and in another locale: no test may depend on the date, the time zone or the locale.
# Only the clock is moved (NO_FAKE_STAT): with file times moved too, fontconfig takes the font
# folders for newer than its cache and writes the system's cache again after every run.
test: deps
	@cmake -S . -B $(DEBUG_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCHART_SANITIZE=ON -DCHART_BUILD_BENCH=OFF -DCHART_WERROR=ON >/dev/null
	@cmake --build $(DEBUG_DIR) -j $(JOBS)
	@cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) $(RELEASE_OPTIONS) -DCHART_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@cd $(RELEASE_DIR) && TZ='<+14>-14' LC_ALL=C.UTF-8 NO_FAKE_STAT=1 faketime -f '+365d' ctest --output-on-failure -j $(JOBS)

demo: deps
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) $(RELEASE_OPTIONS) >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target chart chart-render charthost
	@./scripts/demo.sh $(RELEASE_DIR)

bench: deps
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) $(RELEASE_OPTIONS) -DCHART_BUILD_BENCH=ON >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# Coverage-guided fuzzing with clang's libFuzzer, in a build tree of its own (not part of make test).
# Installs clang 16 and its runtimes (libFuzzer and the sanitizers) when they are missing, builds
# every fuzz target with AddressSanitizer and UndefinedBehaviorSanitizer, writes the seed corpora
# with the writers and runs each target for FUZZ_SECONDS seconds, four at a time (fuzz/run.sh).
fuzz: deps
	@./scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DCHART_SANITIZE=ON -DCHART_BUILD_FUZZ=ON \
	  -DCHART_BUILD_TESTS=OFF -DCHART_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_all
	@./fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf build out
