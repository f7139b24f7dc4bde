# The whole set-up: `make run` starts the program, `make test` runs every test. Each installs
# the Debian packages it needs first.
.PHONY: run test bench

run:
	scripts/install-deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/release
	scripts/run build/release

test:
	scripts/test

bench:
	scripts/bench
