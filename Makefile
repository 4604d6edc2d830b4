# The two commands of the README: `make run` and `make test`. Both install what is missing first:
# `make run` only what building and playing need, `make test` the test tools as well.
# `make package` makes the Debian package; `make sanitize` is the checked build of CI; `make fuzz`
# runs the fuzzers for as long as asked.
BUILD ?= build
# The Debian package's own build: Debian's places and build flags, no tests.
PACKAGE_BUILD ?= build-package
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

# Warnings are errors in the project's own builds.
CONFIGURE = cmake -S . -G Ninja -DSEVENS_WERROR=ON

.PHONY: setup setup-package setup-test game build run test package sanitize fuzz-build fuzz bench bench-expert clean

setup:
	@scripts/setup

setup-package:
	@scripts/setup package

setup-test:
	@scripts/setup test

# The game alone (RelWithDebInfo), without the tests and their libraries.
game: setup
	@$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Everything: the game, the tests and the benchmarks.
build: setup-test
	@$(CONFIGURE) -B $(BUILD) -DBUILD_TESTING=ON -DSEVENS_PACKAGE_DIR=$(CURDIR)/$(PACKAGE_BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: game
	@$(BUILD)/shell/sevens

# The tests check the Debian package too, so it is made first.
test: build package
	@cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# The Debian package, in $(PACKAGE_BUILD): the program in /usr/games and its files in
# /usr/share/games, built with the flags Debian builds its packages with (hardening included).
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: setup-package
	@cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DSEVENS_INSTALL_DATADIR=share/games/moxbil-sevens \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack >/dev/null && ls -1 $(CURDIR)/$(PACKAGE_BUILD)/*.deb

# Everything built with the sanitizers and every test run under them, then each fuzzer for a
# short while. Debug at -O1: assertions stay on and the checked build is quick enough.
sanitize: setup-test
	@$(CONFIGURE) -B $(ASAN_BUILD) -DSEVENS_PACKAGE_DIR=$(CURDIR)/$(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DSEVENS_SANITIZERS=address,undefined >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(TEST_ENV) ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-build
	@cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# Only the data layer and the fuzzers, with clang.
fuzz-build: setup-test
	@CXX=clang++ $(CONFIGURE) -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DSEVENS_SANITIZERS=address,undefined -DSEVENS_BUILD_FUZZERS=ON \
	  -DSEVENS_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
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
# choice takes), then the time of the coach's suggestion (median and 95th percentile, one core).
# `make bench-expert` prints the Expert's ladder (bench/expert-ladder): over EXPERT_LONG_HANDS
# hands against three Easy, three Medium and three Hard opponents, and EXPERT_TOP_HANDS against
# three Expert, beside Hard in the same seat on the same deals.
EXPERT_HANDS ?= 2000
EXPERT_LONG_HANDS ?= 20000
EXPERT_TOP_HANDS ?= 2000
bench: build
	@$(BUILD)/bench/sevens_bench
	@$(BUILD)/bench/sevens_data_bench
	@$(BUILD)/bench/sevens_expert_strength $(EXPERT_HANDS) 3 2 1 | head -1
	@$(BUILD)/bench/sevens_coach_bench 300 1

bench-expert: build
	@bench/expert-ladder $(BUILD) $(EXPERT_LONG_HANDS) $(EXPERT_TOP_HANDS)

clean:
	@rm -rf $(BUILD) $(PACKAGE_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
