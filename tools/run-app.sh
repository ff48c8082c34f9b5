#!/usr/bin/env bash
# One command for a fresh Debian 12 machine: installs the packages, builds and opens the app.
# The app starts its local relay (offline engines, 127.0.0.1:8787) itself and stops it at quit.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh
export BUILD_DIR=${BUILD_DIR:-build}
tools/build.sh
exec "$BUILD_DIR/src/app/talvio" "$@"
