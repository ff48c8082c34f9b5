#!/usr/bin/env bash
# Chat-sized requests through the relay to a local upstream that answers at once, 64 connections.
# Usage: bench/relay/throughput.sh [SECONDS]   (BUILD_DIR defaults to ./build)
source "$(dirname "$0")/common.sh"
SECONDS_TO_RUN=${1:-15}
UPSTREAM_PORT=18901
RELAY_PORT=18900

"$UPSTREAM" $UPSTREAM_PORT & PIDS+=($!)
wait_for_port $UPSTREAM_PORT
"$RELAY" --listen 127.0.0.1:$RELAY_PORT --rate-limit 0 --access-log off \
  --stt openai --stt-url http://127.0.0.1:$UPSTREAM_PORT/v1/audio/transcriptions \
  --chat openai --chat-url http://127.0.0.1:$UPSTREAM_PORT/v1/chat/completions \
  --chat-max-in-flight 1024 & PIDS+=($!)
wait_for_port $RELAY_PORT

echo "warm-up"
wrk -t2 -c64 -d3s -s "$HERE/chat_request.lua" http://127.0.0.1:$RELAY_PORT/ >/dev/null
echo "wrk -t2 -c64 -d${SECONDS_TO_RUN}s, chat request through the relay to an instant upstream:"
wrk -t${WRK_THREADS:-2} -c64 -d"${SECONDS_TO_RUN}s" --latency -s "$HERE/chat_request.lua" http://127.0.0.1:$RELAY_PORT/
echo "relay peak resident memory: $(grep VmHWM /proc/${PIDS[1]}/status | awk '{print $2/1024 " MiB"}')"
