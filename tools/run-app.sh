#!/usr/bin/env bash
# One command for a fresh Debian 12 machine: installs the packages, builds, starts the local
# relay with its offline engines on 127.0.0.1:8787 and opens the app, which talks to it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh
export BUILD_DIR=${BUILD_DIR:-build}
tools/build.sh
relay_pid=""
if [ -x "$BUILD_DIR/relay/talvio-relay" ]; then
    "$BUILD_DIR/relay/talvio-relay" --listen 127.0.0.1:8787 &
    relay_pid=$!
    trap '[ -n "$relay_pid" ] && kill "$relay_pid" 2>/dev/null || true' EXIT
fi
"$BUILD_DIR/src/app/talvio" "$@"
