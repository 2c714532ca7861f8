# The front door. Every target first installs the packages it needs.

INSTALL := tools/install-packages
JOBS := $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

configure = cmake --preset $(1) --log-level=WARNING >/dev/null
build = $(call configure,$(1)) && cmake --build build/$(1)
check = $(call build,$(1)) && ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all run test test-sanitize test-aarch64 lint format bench clean
.NOTPARALLEL:

all:
	@$(INSTALL) build
	$(call build,release)

run: all
	build/release/bin/kelvado $(ARGS)

test:
	@$(INSTALL) build test
	$(call check,release)

test-sanitize:
	@$(INSTALL) build test
	$(call check,sanitize)

test-aarch64:
	@$(INSTALL) build aarch64
	$(call check,aarch64)

lint:
	@$(INSTALL) build bench lint
	@clang-format --dry-run --Werror $(SOURCES)
	$(call configure,bench)
	run-clang-tidy-19 -p build/bench -j $(JOBS) -quiet

format:
	@$(INSTALL) lint
	@clang-format -i $(SOURCES)

bench:
	@$(INSTALL) build bench
	$(call build,bench)
	xvfb-run --auto-servernum --server-args='-screen 0 1600x900x24' build/bench/bin/bench

clean:
	rm -rf build
