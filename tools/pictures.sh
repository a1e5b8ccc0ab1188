#!/usr/bin/env bash
# Takes a picture of every screen and dialog at three screen shapes, by playing the flow tests.
# Usage: tools/pictures.sh [FOLDER]   (default: build/pictures)
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../build/pictures}")
cd "$(dirname "$0")/.."

tools/setup.sh
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
cmake --build build --target test_flows

for size in 720x1280 720x1600 960x1280; do
  mkdir -p "$out/$size"
  PELLORA_SHOTS=$out/$size PELLORA_SIZE=$size \
    ctest --test-dir build --tests-regex '^flows\.' --parallel "$(nproc)" --progress \
      --output-on-failure
done
echo "The pictures are in $out"
