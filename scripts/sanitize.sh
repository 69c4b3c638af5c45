#!/usr/bin/env bash
# The whole test suite once more, built in its own folder (build-sanitize) with
# AddressSanitizer and UndefinedBehaviorSanitizer: a memory fault, undefined behaviour or a
# leak in any test fails it. The benchmarks (speed, not safety) and the generators of the
# committed pictures and sounds (not part of the game) are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLABY_WERROR=ON -DQUILLABY_BUILD_BENCH=OFF -DQUILLABY_BUILD_GENERATORS=OFF \
  -DCMAKE_CXX_FLAGS="-O1 $sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build-sanitize -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
