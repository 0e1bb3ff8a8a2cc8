# The two commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
# Ninja where the install script provides it. Each generator has build directories of its own,
# since CMake refuses to reuse a directory configured by another one. Expanded when a recipe
# runs, so after deps has installed ninja.
NINJA = $(shell command -v ninja 2>/dev/null)
GENERATOR = $(if $(NINJA),-G Ninja)
DEBUG_DIR = build/$(if $(NINJA),ninja-)debug
RELEASE_DIR = build/$(if $(NINJA),ninja-)release

.PHONY: test demo bench deps clean

deps:
	@./scripts/install-deps.sh

test: deps
	@cmake -S . -B $(DEBUG_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCHART_SANITIZE=ON -DCHART_BUILD_BENCH=OFF -DCHART_WERROR=ON >/dev/null
	@cmake --build $(DEBUG_DIR) -j $(JOBS)
	@cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)

demo: deps
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCHART_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@./scripts/demo.sh $(RELEASE_DIR)

bench: deps
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCHART_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build out
