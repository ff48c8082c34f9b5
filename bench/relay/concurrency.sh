#!/usr/bin/env bash
# 10,000 chat requests in flight at once to an upstream that answers after 2 seconds: every one
# must succeed, and the relay's memory stays bounded.
# Usage: bench/relay/concurrency.sh [SECONDS]   (BUILD_DIR defaults to ./build)
source "$(dirname "$0")/common.sh"
SECONDS_TO_RUN=${1:-12}
UPSTREAM_PORT=18911
RELAY_PORT=18910
ulimit -n 20000

"$UPSTREAM" $UPSTREAM_PORT 2000 & PIDS+=($!)
wait_for_port $UPSTREAM_PORT
"$RELAY" --listen 127.0.0.1:$RELAY_PORT --rate-limit 0 --access-log off \
  --stt openai --stt-url http://127.0.0.1:$UPSTREAM_PORT/v1/audio/transcriptions \
  --chat openai --chat-url http://127.0.0.1:$UPSTREAM_PORT/v1/chat/completions \
  --chat-max-in-flight 10100 --max-connections 12000 \
  --max-connections-per-address 12000 & PIDS+=($!)
RELAY_PID=${PIDS[1]}
wait_for_port $RELAY_PORT

PEAK_FILE=$(mktemp)
( peak=0; while kill -0 "$RELAY_PID" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print $2}' /proc/$RELAY_PID/status 2>/dev/null || echo 0)
    threads=$(awk '/Threads/ {print $2}' /proc/$RELAY_PID/status 2>/dev/null || echo 0)
    [ "${rss:-0}" -gt "$peak" ] && peak=$rss && echo "$peak $threads" > "$PEAK_FILE"
    sleep 0.2
  done ) & PIDS+=($!)

echo "wrk -t2 -c10000 -d${SECONDS_TO_RUN}s --timeout 10s, chat request, upstream answers after 2 s:"
wrk -t2 -c10000 -d"${SECONDS_TO_RUN}s" --timeout 10s --latency -s "$HERE/chat_request.lua" \
  http://127.0.0.1:$RELAY_PORT/
curl -s http://127.0.0.1:$RELAY_PORT/metrics | grep -E '^talvio_relay_requests_total|^talvio_relay_rejections_total'
read -r peak threads < "$PEAK_FILE"
echo "relay peak resident memory: $((peak / 1024)) MiB (threads at that moment: $threads)"
echo "relay VmHWM: $(grep VmHWM /proc/$RELAY_PID/status | awk '{print $2/1024 " MiB"}')"
rm -f "$PEAK_FILE"
