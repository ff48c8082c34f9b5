#!/usr/bin/env bash
# One command for a fresh Debian 12 machine: installs the packages, builds from scratch, starts
# the sound server the audio tests use, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh
export BUILD_DIR=${BUILD_DIR:-build-tests}
rm -rf "$BUILD_DIR"
tools/build.sh
eval "$(tools/sound-server.sh start)"
trap 'tools/sound-server.sh stop' EXIT
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 600
