#!/usr/bin/env bash
# The relay against nginx proxying the same upstream in the same run: chat-sized requests at 64
# connections, requests per second, p99 latency and CPU time per request of the proxy itself.
# Usage: bench/relay/versus_nginx.sh [SECONDS]   (BUILD_DIR defaults to ./build; loopback only)
source "$(dirname "$0")/common.sh"
SECONDS_TO_RUN=${1:-10}
BASE_PORT=${BASE_PORT:-18750}
UPSTREAM_PORT=$BASE_PORT
RELAY_PORT=$((BASE_PORT + 1))
NGINX_PORT=$((BASE_PORT + 2))
NGINX_DIR=$(mktemp -d)
WORKERS=$(nproc)

"$UPSTREAM" $UPSTREAM_PORT & PIDS+=($!)
wait_for_port $UPSTREAM_PORT
"$RELAY" --listen 127.0.0.1:$RELAY_PORT --rate-limit 0 --access-log off \
  --chat openai --chat-url http://127.0.0.1:$UPSTREAM_PORT/v1/chat/completions \
  --chat-max-in-flight 1024 & RELAY_PID=$!; PIDS+=($RELAY_PID)
wait_for_port $RELAY_PORT

cat > "$NGINX_DIR/nginx.conf" <<CONF
worker_processes $WORKERS;
pid $NGINX_DIR/nginx.pid;
error_log $NGINX_DIR/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $NGINX_DIR/body;
  proxy_temp_path $NGINX_DIR/proxy;
  upstream chat { server 127.0.0.1:$UPSTREAM_PORT; keepalive 64; }
  server {
    listen 127.0.0.1:$NGINX_PORT;
    location / {
      proxy_pass http://chat/v1/chat/completions;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
    }
  }
}
CONF
nginx -c "$NGINX_DIR/nginx.conf" -p "$NGINX_DIR" -g 'daemon off;' & NGINX_PID=$!; PIDS+=($NGINX_PID)
wait_for_port $NGINX_PORT

# CPU ticks (user + system) of a process and its children threads/processes.
cpu_ticks() {
  local total=0
  for pid in "$@"; do
    for stat in /proc/$pid/task/*/stat; do
      total=$((total + $(awk '{print $14 + $15}' "$stat" 2>/dev/null || echo 0)))
    done
  done
  echo $total
}
nginx_pids() { echo $NGINX_PID $(pgrep -P $NGINX_PID); }

run() { # NAME PORT PIDS...
  local name=$1 port=$2; shift 2
  wrk -t2 -c64 -d2s -s "$HERE/chat_request.lua" http://127.0.0.1:$port/ >/dev/null
  local before; before=$(cpu_ticks "$@")
  local out; out=$(wrk -t2 -c64 -d"${SECONDS_TO_RUN}s" --latency -s "$HERE/chat_request.lua" \
    http://127.0.0.1:$port/)
  local after; after=$(cpu_ticks "$@")
  local rps; rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  local p99; p99=$(echo "$out" | awk '/p99/ {print $8}')
  local requests; requests=$(echo "$out" | awk '/^requests/ {print $2}' | tr -d ,)
  local ticks=$((after - before)) hz; hz=$(getconf CLK_TCK)
  local cpu_us; cpu_us=$(awk -v t=$ticks -v hz=$hz -v n=$requests 'BEGIN {printf "%.1f", t / hz * 1e6 / n}')
  echo "$name: $rps req/s, p99 $p99 ms, $cpu_us us CPU per request ($(echo "$out" | grep errors))" >&2
  echo "$rps $p99 $cpu_us"
}

read -r nrps np99 ncpu < <(run nginx $NGINX_PORT $(nginx_pids))
read -r rrps rp99 rcpu < <(run relay $RELAY_PORT $RELAY_PID)
awk -v a=$rrps -v b=$nrps -v c=$rp99 -v d=$np99 -v e=$rcpu -v f=$ncpu 'BEGIN {
  printf "relay / nginx: %.2fx req/s (goal >= 0.8), %.2fx p99 (goal <= 1.5), %.2fx CPU per request (goal <= 2)\n",
    a / b, c / d, e / f }'
echo "relay peak resident memory: $(grep VmHWM /proc/$RELAY_PID/status | awk '{print $2/1024 " MiB"}')"
rm -rf "$NGINX_DIR"
