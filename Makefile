# MirakuPad: `make run` and `make test` do all set-up on a fresh Debian 12 machine.
PREFIX     ?= /usr/local
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
# `make fuzz` runs each target this long; `make test` only long enough to
# notice a broken target.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
FUZZ_CXX ?= clang++-14
JOBS       ?= $(shell nproc)

CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: all bootstrap build run test bench fuzz install package clean format format-check tidy

all: build

bootstrap:
	@bash scripts/bootstrap

$(BUILD)/build.ninja: | bootstrap
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DMIRAKU_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: starting MirakuPad under a virtual X server (xvfb-run)."; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bin/mirakupad; \
	else $(BUILD)/bin/mirakupad; fi

test: bootstrap format-check
	cmake -S . -B $(TEST_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DMIRAKU_SANITIZE=ON -DMIRAKU_TESTS=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS)

bench: bootstrap
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DMIRAKU_TESTS=OFF -DMIRAKU_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# libFuzzer targets (fuzz/) built with clang in their own folder, each run for
# FUZZ_SECONDS from the seeds of fuzz/run.sh; what they learn stays in
# $(FUZZ_BUILD)/corpus, crashes land in $(FUZZ_BUILD)/crashes.
fuzz: bootstrap
	CXX=$(FUZZ_CXX) cmake -S . -B $(FUZZ_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRAKU_FUZZ=ON -DMIRAKU_GUI=OFF -DMIRAKU_TESTS=OFF
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, from the release build: build/mirakupad_<version>_<arch>.deb,
# then checked with lintian (errors fail the build).
package: build
	@bash scripts/bootstrap package
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/mirakupad_*.deb

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any file that `make format` would change.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The checks of .clang-tidy on our sources (needs clang-tidy and the test build's
# compile_commands.json; not part of `make test`: it takes minutes).
tidy:
	@test -f $(TEST_BUILD)/compile_commands.json || { echo "run make test first"; exit 1; }
	@git ls-files 'src/*.cpp' | xargs clang-tidy -p $(TEST_BUILD) --quiet

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
