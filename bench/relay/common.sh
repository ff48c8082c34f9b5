# Shared by the relay benchmark scripts: locate the build, start and stop loopback processes.
set -euo pipefail
BUILD_DIR=${BUILD_DIR:-build}
RELAY=${RELAY:-$(find "$BUILD_DIR" -type f -name talvio-relay -perm -u+x | head -1)}
UPSTREAM=${UPSTREAM:-$(find "$BUILD_DIR" -type f -name talvio-relay-bench-upstream -perm -u+x | head -1)}
ENGINE_BENCH=${ENGINE_BENCH:-$(find "$BUILD_DIR" -type f -name talvio-relay-engine-bench -perm -u+x | head -1)}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PIDS=()

cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

wait_for_port() {
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "nothing listening on port $1" >&2
  return 1
}
