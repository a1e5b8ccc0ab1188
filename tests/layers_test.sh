#!/usr/bin/env bash
# Fails when a source includes a layer above its own, or SDL outside the engine.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
forbid() {
  local pattern=$1
  shift
  if grep -rnE "#include [\"<]($pattern)" "$@"; then status=1; fi
}

layers=(engine platform foundation puzzle state level_screen home ad_scenes local_server app)
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
  above=$(IFS='|' && echo "${layers[*]:i+1}")
  forbid "($above)/" "${layers[i]}"
done
forbid '(foundation|puzzle|state|level_screen|home|ad_scenes)/' local_server
forbid 'engine/(scene|tween|ui)/|engine/core/clock' puzzle/rules
forbid SDL "${layers[@]:1}"
exit $status
