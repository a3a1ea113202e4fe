#!/usr/bin/env bash
# Installs whatever the game needs that this Debian machine lacks.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config ccache lld clang-format
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  libgtest-dev libgmock-dev googletest fonts-liberation2 libgl-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
