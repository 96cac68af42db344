#!/bin/sh
# Builds the browser version into build-web/site (index.html and what it loads), preparing the
# toolchain and the wasm libraries first when they are missing (scripts/web-deps.sh).
#   DP_WEB_CACHE, DP_WEB_JOBS  as for scripts/web-deps.sh
set -eu
cd "$(dirname "$0")/.."
CACHE="${DP_WEB_CACHE:-$HOME/.cache/duelparty-web}"
JOBS="${DP_WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs

scripts/web-deps.sh
mkdir -p build-web
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DDP_TESTS=OFF -DDP_BENCH=OFF \
  -DDP_WEB_PREFIX="$CACHE/prefix" > build-web/build.log 2>&1 ||
  { tail -n 40 build-web/build.log >&2; echo "web-build: configuring failed (build-web/build.log)" >&2; exit 1; }
cmake --build build-web -j"$JOBS" --target duelparty >> build-web/build.log 2>&1 ||
  { grep -E "error|Error" build-web/build.log | head -n 40 >&2; echo "web-build: building failed (build-web/build.log)" >&2; exit 1; }
echo "web-build: built build-web/site"
