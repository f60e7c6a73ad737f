#!/usr/bin/env bash
# Makes sure the Debian packages the suite builds and tests with are installed. Installs what
# is missing when it can (as root, or through sudo); otherwise says what to install.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libncurses-dev
  libpng-dev libsixel-dev zlib1g-dev console-setup-linux
  libcsv-dev
  libeigen3-dev
  libboost-graph-dev libcadical-dev
  libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux
  xvfb xterm x11-apps xdotool netpbm fonts-dejavu-core
  libreoffice-calc-nogui
  clang libclang-rt-14-dev
  scdoc man-db groff-base
  dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Please install these Debian packages first (as root):" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
