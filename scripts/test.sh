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

echo "== Windows platform layer under Wine"
"$root/scripts/test-win32.sh"

echo "== All tests"
"$root/scripts/build.sh" >/dev/null
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
