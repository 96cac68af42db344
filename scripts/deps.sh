#!/bin/sh
# Installs the Debian packages the game builds and runs with, when any is missing.
# As root it runs apt-get itself, through sudo when sudo needs no password; otherwise it
# prints the one line to run and fails, so the build does not start half-equipped.
set -e
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libsdl2-image-dev libbox2d-dev nlohmann-json3-dev libicu-dev libfontconfig-dev \
fonts-noto-core fonts-noto-cjk libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO="sudo"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get update && sudo apt-get install -y$missing"
  exit 1
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
