#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

{
  "$root/tools/setup.sh"
  [[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja
  cmake --build "$root/build" --target pellora pellora-drive
} >&2
exec "$root/build/pellora" "$@"
