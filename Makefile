# The front door. Every target first installs the packages it needs.

INSTALL := tools/install-packages
JOBS := $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')
RECIPES = $(shell find assets -name '*sonnet')

configure = cmake --preset $(1) --log-level=WARNING >/dev/null
build = $(call configure,$(1)) && cmake --build build/$(1)
headless = SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args='-screen 0 $(1)x24 -noreset'
ctest = ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all run test test-sanitize test-aarch64 lint format bench clean
.NOTPARALLEL:

all:
	@$(INSTALL) build
	$(call build,release)

run: all
	build/release/bin/kelvado $(ARGS)

test:
	@$(INSTALL) build test
	$(call build,release)
	$(call headless,1280x720) $(call ctest,release)

test-sanitize:
	@$(INSTALL) build test
	$(call build,sanitize)
	LSAN_OPTIONS='suppressions="$(CURDIR)/tests/leaks.supp":print_suppressions=0' \
	  $(call headless,1280x720) $(call ctest,sanitize)

test-aarch64:
	@$(INSTALL) build aarch64
	$(call build,aarch64)
	$(call ctest,aarch64)

lint:
	@$(INSTALL) build bench lint
	@clang-format --dry-run --Werror $(SOURCES)
	@jsonnetfmt --test $(RECIPES) || { echo 'Jsonnet is not formatted: run make format'; exit 1; }
	$(call configure,bench)
	run-clang-tidy-19 -p build/release -j $(JOBS) -quiet

format:
	@$(INSTALL) build lint
	@clang-format -i $(SOURCES)
	@jsonnetfmt -i $(RECIPES)

bench:
	@$(INSTALL) build bench
	$(call configure,bench) && cmake --build build/release
	$(call headless,3840x2160) build/release/bin/bench

clean:
	rm -rf build
