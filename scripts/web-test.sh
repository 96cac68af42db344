#!/bin/sh
# Builds the browser version and plays it in Debian's headless Chromium: web/tests/browser-test.mjs
# compares it with the desktop build's headless runs, so that build comes first (the README's
# test command makes it in build-asan).
#   DP_NATIVE_BIN   the desktop executable (default build-asan/duelparty)
#   DP_WEB_CACHE, DP_WEB_JOBS  as for scripts/web-deps.sh; DP_WEB_PARALLEL pages at once (3)
set -eu
cd "$(dirname "$0")/.."
CACHE="${DP_WEB_CACHE:-$HOME/.cache/duelparty-web}"
NATIVE="${DP_NATIVE_BIN:-build-asan/duelparty}"
fail() { echo "web-test: $*" >&2; exit 1; }

[ -x "$NATIVE" ] || fail "no desktop build at $NATIVE to compare with (set DP_NATIVE_BIN)"
scripts/web-build.sh || fail "the browser build failed"

# The test driver, pinned in web/tests/package.json; it downloads no browser.
NODE_DIR="$CACHE/node"
if ! cmp -s web/tests/package.json "$NODE_DIR/package.json" ||
   [ ! -f "$NODE_DIR/node_modules/puppeteer-core/package.json" ]; then
  rm -rf "$NODE_DIR"
  mkdir -p "$NODE_DIR"
  cp web/tests/package.json "$NODE_DIR/"
  (cd "$NODE_DIR" && npm install --no-audit --no-fund --loglevel=error) || fail "npm install of puppeteer-core failed"
fi

DP_WEB_NODE_MODULES="$NODE_DIR/node_modules" node web/tests/browser-test.mjs build-web/site "$NATIVE" \
  build-web/test-output "$@" || fail "browser tests failed (pictures in build-web/test-output)"
