#!/usr/bin/env bash
# Peak memory of the relay transcribing large compressed uploads with the built-in recogniser: a
# 199 s, 192 kHz IMA ADPCM WAV (about 19 MB, within every limit), once alone and eight at once
# from eight client addresses. Prints the relay's resident set when idle and its peak (VmHWM).
#
#   bench/relay/upload_memory.sh        # BUILD_DIR defaults to ./build
source "$(dirname "$0")/common.sh"
work=$(mktemp -d)
PIDS=()
trap 'cleanup; rm -rf "$work"' EXIT
wav=$work/long-adpcm.wav
sox -n -r 192000 -c 1 -e ima-adpcm "$wav" synth 199 sine 300-3000 vol 0.5
echo "upload: $(du -m "$wav" | cut -f1) MB, $(soxi -D "$wav") s, $(soxi -r "$wav") Hz IMA ADPCM"

kib() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/status"; }

run() { # $1: uploads at once
  local port=$((20000 + RANDOM % 20000))
  "$RELAY" --listen "127.0.0.1:$port" --access-log off --trusted-proxy 127.0.0.1 &
  local relay=$!
  PIDS+=("$relay")
  wait_for_port "$port"
  # The decoders load their models at start: wait until the resident set settles.
  local last=0 now
  while now=$(kib "$relay" VmRSS); [ "$now" != "$last" ]; do last=$now; sleep 1; done
  local idle=$now
  local clients=()
  for i in $(seq 1 "$1"); do
    curl -s -o /dev/null -w '%{http_code} ' -H 'X-API-Service: openai-whisper' \
      -H "X-Forwarded-For: 10.0.0.$i" -F model=whisper-1 -F "file=@$wav;filename=audio.m4a" \
      --max-time 900 "http://127.0.0.1:$port/" &
    clients+=($!)
  done
  wait "${clients[@]}"
  echo
  printf '%d upload(s) at once: idle %d MB, peak %d MB\n' "$1" $((idle / 1024)) \
    $(($(kib "$relay" VmHWM) / 1024))
  kill "$relay"
  wait "$relay" 2>/dev/null || true
}

run 1
run 8
