# Pebble Hop. `make run` starts the game in a window; `make test` builds and runs every test.
# Both install what is missing first (Debian packages, through apt-get).

BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_ARGS ?=

.PHONY: all setup build run test bench contact-sheet clean

all: build

setup:
	@tools/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

# The game and its resources only; the test programs are built by `make test`.
build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target game -j $(JOBS)

run: build
	$(BUILD)/pebblehop $(ARGS)

# The test build has warnings as errors and runs under AddressSanitizer and UBSan; it shares the
# resource folder of the normal build.
$(TEST_BUILD)/CMakeCache.txt:
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPEBBLE_WERROR=ON -DPEBBLE_SANITIZE=ON \
	  -DPEBBLE_SHARED_RESOURCES=$(abspath $(BUILD))/resources $(CMAKE_ARGS)

test: build $(TEST_BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	tools/bench/run.sh $(BUILD)

contact-sheet: build
	tools/art/contact_sheet.sh $(BUILD)/resources $(BUILD)/contact-sheet
	@echo "Pages in $(BUILD)/contact-sheet"

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
