#!/usr/bin/env bash
# Checks the format, then runs every test in the optimised build and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/format.sh --check

build_and_test() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder"
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

build_and_test build -DCMAKE_BUILD_TYPE=Release
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPELLORA_SANITIZE=ON
