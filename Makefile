# The README's commands. Every target installs what is missing first.
JOBS      ?= $(shell nproc)
BUILD     ?= build
TESTBUILD ?= build-test
BENCHBUILD ?= build-bench
CMAKE_GEN := -G Ninja

.PHONY: all deps build run test bench clean

all: build

deps:
	@bash deps/install.sh

# The two programs and what they link; no tests.
build: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target programs

run: build
	$(BUILD)/OrvantaV1

# Everything: libraries, programs, tools, tests.
test: deps
	cmake -S . -B $(TESTBUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: deps
	cmake -S . -B $(BENCHBUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=ON
	cmake --build $(BENCHBUILD) -j $(JOBS) --target benches
	@# Every bench runs; the make fails at the end when one missed a bar or failed.
	@rm -f $(BENCHBUILD)/bench-missed.txt; \
	for b in $(BENCHBUILD)/bench/bench_*; do \
		[ -x "$$b" ] || continue; \
		{ "$$b"; echo $$? > $(BENCHBUILD)/bench-status.txt; } 2>&1 | tee $(BENCHBUILD)/bench-output.txt; \
		if [ "$$(cat $(BENCHBUILD)/bench-status.txt)" != 0 ]; then \
			echo "$$(basename $$b) (exit $$(cat $(BENCHBUILD)/bench-status.txt)):" >> $(BENCHBUILD)/bench-missed.txt; \
			grep -e MISSED -e ERROR $(BENCHBUILD)/bench-output.txt | grep -v "bar(s) MISSED" \
				| sed -e 's/\x1b\[[0-9;]*m//g' -e 's/^/    /' >> $(BENCHBUILD)/bench-missed.txt; \
		fi; \
	done; \
	if [ -s $(BENCHBUILD)/bench-missed.txt ]; then \
		echo; echo "make bench: bars MISSED or benches failed:"; cat $(BENCHBUILD)/bench-missed.txt; exit 1; \
	fi; \
	echo; echo "make bench: every bar met"

clean:
	rm -rf $(BUILD) $(TESTBUILD) $(BENCHBUILD)
