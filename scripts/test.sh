#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest: the engine tests under
# AddressSanitizer and UndefinedBehaviorSanitizer first, then the whole suite, whose summary
# ends the output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh"

echo "== Engine tests with sanitizers"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQELMORA_ENGINE_ONLY=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

echo "== The holiday update beside a save under ThreadSanitizer"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQELMORA_ENGINE_ONLY=ON \
  -DQELMORA_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" >/dev/null
cmake --build "$root/build-tsan" -j"$jobs" --target holiday_update_concurrency_tests
ctest --test-dir "$root/build-tsan" -R HolidayUpdateConcurrency --output-on-failure

echo "== Windows platform layer under Wine"
"$root/scripts/test-win32.sh"

echo "== All tests"
"$root/scripts/build.sh" >/dev/null
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
