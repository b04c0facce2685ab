# The README's two commands, ./play and ./test, install what the machine lacks (make included) and
# call `make play` and `make test`; `make torture` and `make fuzz` run the long reliability tests,
# `make fresh-debian-test` both commands and the package on a new minimal Debian.
BUILD   ?= build
ASAN    ?= build-asan
FUZZ    ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS    ?= $(shell nproc)
GEN     := -G Ninja
ARGS    ?=
PREFIX  ?= $(HOME)/.local

WEB     ?= build-web
WEB_PORT ?= 8000
WEB_HOST ?= 127.0.0.1

.PHONY: play build test test-release test-asan test-web torture fuzz bench format deps clean \
  web serve-web fresh-debian-test

deps:
	@scripts/deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DLK_WERROR=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/lakeside $(ARGS)

test-release: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLK_WERROR=ON -DLK_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"

test-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) -j $(JOBS) --output-on-failure

# The phone build in headless chromium at a phone's size: the page's runner plays scenarios, real
# touches play, a reload and kills of the browser keep the save, and the page's pictures match the
# desktop's (so the release build comes first). WEB_KILLS kills, WEB_JOBS browsers at a time.
WEB_KILLS ?= 5
WEB_JOBS ?= $(shell n=$$(($(JOBS) / 2)); [ $$n -lt 1 ] && n=1; [ $$n -gt 4 ] && n=4; echo $$n)
test-web: build web
	node tests/web/web_tests.mjs --site $(WEB)/site --game $(BUILD)/lakeside --kills $(WEB_KILLS) \
	  --jobs $(WEB_JOBS)

test: test-release test-web test-asan

# 1,000 kills (and 50 of the browser playing the phone build), 2,000 garbage stores (400 of them sanitised), 100 double starts (and two through
# links), the bad save paths, a full disk, content and art out of bounds (200 MB files), stored
# record lists that cannot be read, a day of game time.
torture: build deps $(ASAN)/build.ninja web
	cmake --build $(ASAN) -j $(JOBS)
	tests/reliability/torture.sh $(BUILD) $(ASAN)
	node tests/web/web_tests.mjs --site $(WEB)/site --game $(BUILD)/lakeside --only '^kill-' \
	  --kills 50 --jobs $(WEB_JOBS)

# The fuzz targets under libFuzzer, each for FUZZ_SECONDS; needs clang, which only this installs.
fuzz:
	@scripts/deps.sh --fuzz
	CXX=clang++ cmake -S . -B $(FUZZ) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DLK_FUZZ=ON -DLK_TESTS=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_amount_parse fuzz_json_record fuzz_time_text \
	  fuzz_script_parser
	tests/reliability/fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS)

# Every benchmark (offscreen rows on the software renderer, or on the one SDL_RENDER_DRIVER
# names), the late-game offscreen rows again on OpenGL (for longer: a software OpenGL compiles
# its shaders while it draws the first frames), then the whole-process figures and the phone
# build's in headless chromium.
bench: deps
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release -DLK_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@set -e; for s in bench/*.cpp; do b=$(BUILD)/bench/bench_$$(basename $$s .cpp); \
	  echo "== $$b"; $$b --benchmark_min_time=0.2; done
	@if [ -z "$$SDL_RENDER_DRIVER" ]; then echo "== $(BUILD)/bench/bench_late_game, OpenGL"; \
	  SDL_RENDER_DRIVER=opengl $(BUILD)/bench/bench_late_game --benchmark_filter=Offscreen \
	    --benchmark_min_time=1; fi
	@echo "== bench/process_figures.py"; bench/process_figures.py $(BUILD)
	@echo "== bench/idle_cpu.py"; bench/idle_cpu.py $(BUILD)
	@$(MAKE) --no-print-directory web
	@echo "== bench/web_figures.mjs"; node bench/web_figures.mjs --site $(WEB)/site \
	  --late-save $(BUILD)/bench/late_game_save

# Installing for one player (~/.local) or, with PREFIX=/usr/local and sudo, for everyone; a
# packager stages with DESTDIR=... PREFIX=/usr.
.PHONY: install uninstall package
DESTDIR ?=

install:
	DESTDIR="$(DESTDIR)" scripts/install.sh "$(BUILD)" "$(PREFIX)"

uninstall:
	scripts/uninstall.sh "$(DESTDIR)$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

# A new minimal Debian 12 (debootstrap) runs ./test and ./play as root and as a user, and a second
# one installs the package; needs root and the Debian archive, and takes long.
fresh-debian-test:
	@scripts/deps.sh --fresh-debian
	tests/install/fresh_debian_test.sh

format:
	find engine game app tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(WEB)

# The game as a static site for a phone's browser (build-web/site), and a local server for it.
# emcc's optimiser needs Debian's node modules when the machine's node is another one.
web:
	@scripts/deps.sh --web
	@if [ ! -f $(WEB)/cmake/build.ninja ]; then \
	  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB)/cmake $(GEN) -DCMAKE_BUILD_TYPE=Release; fi
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB)/cmake -j $(JOBS)
	scripts/web_site.py --game $(WEB)/cmake/out --shell web --icon dist/lakeside.svg --out $(WEB)/site

serve-web: web
	@echo "Open http://$(WEB_HOST):$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind $(WEB_HOST) --directory $(WEB)/site
