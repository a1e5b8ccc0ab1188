#!/usr/bin/env bash
# Installs whatever the build needs and is missing. Quick and silent when nothing is.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # Building
  g++ cmake ninja-build pkg-config ccache mold clang-format
  # Libraries
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev libssl-dev
  libboost1.81-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libdeflate-dev
  # Art and sound
  librsvg2-bin fonts-dejavu-core fonts-wqy-microhei abcmidi fluidsynth timgm6mb-soundfont sox
  # Running and testing
  libegl1 libgl1 libgl1-mesa-dri libnotify-bin ca-certificates openssl
)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
for package in "${packages[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

if ! cmp -s package-lock.json node_modules/.installed-lock; then
  npm ci --ignore-scripts
  cp package-lock.json node_modules/.installed-lock
fi
