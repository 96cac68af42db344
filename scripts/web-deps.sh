#!/bin/sh
# Prepares what the browser build needs: Debian's emscripten, Chromium and fonttools, and the
# seven C libraries the game links, built for wasm from Debian's own source packages into a
# prefix outside the clone. A second run finds every library already built and returns at once.
#
#   DP_WEB_CACHE  where sources, builds and the prefix live (default ~/.cache/duelparty-web)
#   DP_WEB_JOBS   parallel compile jobs (default: every core)
set -eu

CACHE="${DP_WEB_CACHE:-$HOME/.cache/duelparty-web}"
JOBS="${DP_WEB_JOBS:-$(nproc)}"
PREFIX="$CACHE/prefix"
SRC="$CACHE/src"
# emcc's own JavaScript tools are Debian node modules.
export NODE_PATH=/usr/share/nodejs

fail() { echo "web-deps: $*" >&2; exit 1; }

PACKAGES="emscripten chromium fonttools dpkg-dev cmake python3 nodejs npm nlohmann-json3-dev \
fonts-noto-core fonts-noto-cjk"

sudo_cmd() {
  if [ "$(id -u)" = 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo "$@"
  else fail "needs root (or password-less sudo) to run: $*"
  fi
}

install_packages() {
  missing=""
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  # nodesource's nodejs carries its own npm, which Debian's npm package would conflict with.
  case "$missing" in *" npm"*) command -v npm >/dev/null 2>&1 && missing=$(echo "$missing" | sed 's/ npm//');; esac
  [ -z "$missing" ] && return 0
  sudo_cmd apt-get update
  sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing || fail "cannot install$missing"
}

# apt-get source reads deb-src entries: add them for the archives already configured.
ensure_source_lines() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && awk '/^Types:/{print "Types: deb-src"; next} {print}' "$f" >> "$tmp" && echo >> "$tmp"
  done
  if [ -s "$tmp" ]; then sudo_cmd cp "$tmp" /etc/apt/sources.list.d/duelparty-deb-src.sources; fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$tmp"
    sudo_cmd cp "$tmp" /etc/apt/sources.list.d/duelparty-deb-src.list
  fi
  rm -f "$tmp"
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ ||
    fail "no Debian archive is configured to take source lines from"
  sudo_cmd apt-get update
}

# Source package -> unpacked folder (the version is fixed by the archive: Debian 12).
fetch() {
  pkg="$1"
  dir=$(ls -d "$SRC/$pkg"-[0-9]* 2>/dev/null | head -n 1 || true)
  if [ -z "$dir" ]; then
    mkdir -p "$SRC"
    (cd "$SRC" && apt-get source -qq "$pkg" >/dev/null) || fail "apt-get source $pkg failed"
    dir=$(ls -d "$SRC/$pkg"-[0-9]* | head -n 1)
  fi
  echo "$dir"
}

# name source-package cmake-options...: configure, build and install one library once.
build() {
  name="$1"; pkg="$2"; shift 2
  stamp="$PREFIX/.built-$name"
  [ -f "$stamp" ] && return 0
  dir=$(fetch "$pkg")
  echo "web-deps: building $name from $(basename "$dir")"
  rm -rf "$CACHE/build/$name"
  mkdir -p "$CACHE/build"
  emcmake cmake -S "$dir" -B "$CACHE/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" > "$CACHE/build/$name.log" 2>&1 ||
    { tail -n 30 "$CACHE/build/$name.log" >&2; fail "configuring $name failed (log: $CACHE/build/$name.log)"; }
  cmake --build "$CACHE/build/$name" -j"$JOBS" >> "$CACHE/build/$name.log" 2>&1 &&
    cmake --install "$CACHE/build/$name" >> "$CACHE/build/$name.log" 2>&1 ||
    { tail -n 30 "$CACHE/build/$name.log" >&2; fail "building $name failed (log: $CACHE/build/$name.log)"; }
  rm -rf "$CACHE/build/$name"
  touch "$stamp"
}

install_packages
command -v emcmake >/dev/null 2>&1 || fail "emcmake not found after installing emscripten"
ensure_source_lines
mkdir -p "$PREFIX/include"

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
build box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Header-only JSON: the wasm build takes the same headers the native build uses.
[ -d "$PREFIX/include/nlohmann" ] || cp -r /usr/include/nlohmann "$PREFIX/include/" ||
  fail "nlohmann-json3-dev headers missing"
# Every library is built: the sources are not needed again.
rm -rf "$SRC" "$CACHE/build"
echo "web-deps: libraries ready in $PREFIX"
