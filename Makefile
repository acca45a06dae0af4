# The two commands: `make run` builds and starts the game, `make test` builds and runs every test.
# SANITIZE=1 builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
# `make clang` compiles the whole tree with clang 14 into build-clang and runs nothing.
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# Without ARGS, `make run` opens the window when a display is there, else plays HEADLESS_ARGS.
ARGS ?=
HEADLESS_ARGS ?= --headless --autoplay --seconds 60

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Debug -DGORVO_SANITIZE=ON -DGORVO_BUILD_BENCH=OFF
else
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

CLANG_BUILD_DIR ?= build-clang

.PHONY: run test build deps configure bench clang clean

# gorvo --window exits with 3 when no window can open (no display, no video system).
run: build
	@if [ -n "$(strip $(ARGS))" ]; then $(BUILD_DIR)/app/gorvo $(ARGS); \
	elif [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/app/gorvo --window || { [ $$? -eq 3 ] && $(BUILD_DIR)/app/gorvo $(HEADLESS_ARGS); }; \
	else $(BUILD_DIR)/app/gorvo $(HEADLESS_ARGS); fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

# Tests are listed when CTest runs, so that building them starts none of them.
clang: deps
	cmake -S . -B $(CLANG_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
	cmake --build $(CLANG_BUILD_DIR) -j $(JOBS)

deps:
	@scripts/deps.sh

clean:
	rm -rf build build-asan $(CLANG_BUILD_DIR)
