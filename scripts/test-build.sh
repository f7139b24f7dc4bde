# SPDX-FileCopyrightText: 2026 The truth-tables authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test and scripts/check: configures the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer, a warning failing the build) into build/test, as the preset `test`
# of CMakePresets.json has it, which an IDE configures too, and sets the sanitizers' options.
cmake --preset test
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
