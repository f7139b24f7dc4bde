# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole set-up: `make run` starts the program, `make test` runs every test, `make bench`
# prints the figures (`make bench FONTS=large` with a usual desktop's fonts installed). Each
# installs the Debian packages it needs first. `make dist` makes the release tarball of the
# committed tree and its SHA-256 sum in build/dist. `make check` is the everyday loop: the core
# and window tests and the source's format and include stack, in a minute or two, installing
# nothing.
.PHONY: run test check bench dist

run:
	scripts/build-release
	scripts/run build/release

test:
	scripts/test

check:
	scripts/check

bench:
	scripts/bench

dist:
	scripts/dist
