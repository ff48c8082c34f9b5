#!/bin/sh
# Peak memory of decoding a two-hour mp3 (a tone with a second of quiet every 20 s) into
# three-minute pieces. Usage: bench/audio/decode_memory.sh BUILD_DIR [MINUTES]
set -eu
build=${1:-build}
minutes=${2:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -v error -f lavfi \
  -i "aevalsrc=0.5*sin(440*2*PI*t)*gt(mod(t\,20)\,1):s=44100:d=$((minutes * 60))" \
  -ac 2 -c:a libmp3lame -b:a 64k "$work/long.mp3"
ls -l "$work/long.mp3"
"$build/bench/audio/bench_audiofile" "$work/long.mp3" --whole
