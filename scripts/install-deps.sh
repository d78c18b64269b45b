#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Qelmora needs.
# Idempotent and quick when everything is present: apt runs only for missing packages.
set -euo pipefail

packages=(
  appstream
  cmake
  desktop-file-utils
  dbus
  dpkg-dev
  dunst
  faketime
  file
  fonts-arphic-ukai
  fonts-arphic-uming
  fonts-noto-cjk
  fonts-wine
  fonts-wqy-zenhei
  g++
  g++-mingw-w64-x86-64
  googletest
  grim
  imagemagick
  libbenchmark-dev
  libgl-dev
  libgmock-dev
  libgtest-dev
  libical-dev
  libicu-dev
  libx11-dev
  locales
  nlohmann-json3-dev
  ninja-build
  nsis
  pkg-config
  python3-gi
  python3-icalendar
  qt6-base-dev
  qt6-translations-l10n
  qt6-wayland
  sway
  trayer
  unzip
  waybar
  wine
  wine64
  x11-utils
  xdotool
  xvfb
  zip
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
