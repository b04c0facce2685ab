# The two commands of the README: `make play` and `make test`.
BUILD   ?= build
ASAN    ?= build-asan
JOBS    ?= $(shell nproc)
GEN     := -G Ninja
ARGS    ?=

.PHONY: play build test test-release test-asan bench format deps clean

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

test: test-release test-asan

# Every benchmark (offscreen rows on the software renderer, or on the one SDL_RENDER_DRIVER
# names), the late-game offscreen rows again on OpenGL (for longer: a software OpenGL compiles
# its shaders while it draws the first frames), then the whole-process figures.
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

format:
	find engine game app tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN)
