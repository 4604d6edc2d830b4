# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make sanitize` is the checked build of CI; `make fuzz` runs the fuzzers for as long as asked.
BUILD ?= build
JOBS ?= $(shell nproc)
# The checked build (g++, AddressSanitizer and UndefinedBehaviorSanitizer) and the fuzzers' build
# (clang, libFuzzer) each keep a folder of their own.
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzzer runs in `make fuzz`; CI's short runs are the fuzz.* tests.
FUZZ_SECONDS ?= 1800
# One fuzzer for each tests/fuzz/<name>_fuzzer.cpp.
FUZZERS = $(patsubst tests/fuzz/%_fuzzer.cpp,%,$(wildcard tests/fuzz/*_fuzzer.cpp))

# Any finding ends the program with a failure. The only leaks let through are the toolkit's own,
# each named with its reason in the suppression file.
SANITIZER_ENV = \
  ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
TEST_ENV = QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

.PHONY: setup build run test sanitize fuzz-build fuzz bench bench-expert clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/shell/sevens

test: build
	@cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# Everything built with the sanitizers and every test run under them, then each fuzzer for a
# short while. Debug at -O1: assertions stay on and the checked build is quick enough.
sanitize: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DSEVENS_SANITIZERS=address,undefined >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(TEST_ENV) ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-build
	@cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# Only the data layer and the fuzzers, with clang.
fuzz-build: setup
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DSEVENS_SANITIZERS=address,undefined -DSEVENS_BUILD_FUZZERS=ON \
	  -DSEVENS_BUILD_GUI=OFF -DSEVENS_BUILD_TESTS=OFF -DSEVENS_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target sevens_fuzzers

# Each fuzzer for FUZZ_SECONDS, one after the other; what they find new is kept in the build
# folder's corpus, beside the committed seeds.
fuzz: fuzz-build
	@for name in $(FUZZERS); do \
	  tests/fuzz/run-fuzzer $$name $(FUZZ_BUILD)/tests/fuzz/fuzz_$$name $(FUZZ_BUILD)/long/$$name $(FUZZ_SECONDS) \
	    || exit 1; \
	done

# Hands per second, the database, and the Expert's strength against three Hard opponents over
# EXPERT_HANDS hands (hands won and net dollars a hand with their standard errors, and the time a
# choice takes). `make bench-expert` prints the Expert's ladder (bench/expert-ladder): over
# EXPERT_LONG_HANDS hands against three Easy, three Medium and three Hard opponents, and
# EXPERT_TOP_HANDS against three Expert, beside Hard in the same seat on the same deals.
EXPERT_HANDS ?= 2000
EXPERT_LONG_HANDS ?= 20000
EXPERT_TOP_HANDS ?= 2000
bench: build
	@$(BUILD)/bench/sevens_bench
	@$(BUILD)/bench/sevens_data_bench
	@$(BUILD)/bench/sevens_expert_strength $(EXPERT_HANDS) 3 2 1 | head -1

bench-expert: build
	@bench/expert-ladder $(BUILD) $(EXPERT_LONG_HANDS) $(EXPERT_TOP_HANDS)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
