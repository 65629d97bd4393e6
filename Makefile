# Pebble Hop. `make run` starts the game in a window; `make test` builds and runs every test.
# Both install what is missing first (Debian packages, through apt-get).

BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_ARGS ?=
# The terminal gets the build's progress and its errors, not the chatter around them: no
# "Entering directory" lines, no echoed commands, and cmake's configure says only what is wrong.
MAKEFLAGS += --no-print-directory
CMAKE_QUIET = --log-level=WARNING

.PHONY: all setup build run test bench contact-sheet clean

all: build

setup:
	@tools/setup.sh

$(BUILD)/CMakeCache.txt:
	@echo "Configuring $(BUILD)"
	@cmake $(CMAKE_QUIET) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# The game and its resources only; the test programs are built by `make test`.
build: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) --target game -j $(JOBS)

run: build
	@$(BUILD)/pebblehop $(ARGS)

# The test build has warnings as errors and runs under AddressSanitizer and UBSan; it shares the
# resource folder of the normal build.
$(TEST_BUILD)/CMakeCache.txt:
	@echo "Configuring $(TEST_BUILD)"
	@cmake $(CMAKE_QUIET) -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPEBBLE_WERROR=ON -DPEBBLE_SANITIZE=ON \
	  -DPEBBLE_SHARED_RESOURCES=$(abspath $(BUILD))/resources $(CMAKE_ARGS) >/dev/null

test: build $(TEST_BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && { status=0; ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) || status=$$?; \
	  $(CURDIR)/tools/skip_reasons.sh Testing/Temporary/LastTest.log; exit $$status; }

bench: build
	tools/bench/run.sh $(BUILD)

contact-sheet: build
	tools/art/contact_sheet.sh $(BUILD)/resources $(BUILD)/contact-sheet
	@echo "Pages in $(BUILD)/contact-sheet"

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
