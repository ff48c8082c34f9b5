#!/usr/bin/env bash
# Starts a PulseAudio server for tests: a null sink as the default output and a pipe source as
# the default microphone. Prints the environment the tests need (eval it).
#   eval "$(tools/sound-server.sh start)"; ...; tools/sound-server.sh stop
set -euo pipefail
runtime=${TALVIO_PULSE_RUNTIME:-/tmp/talvio-pulse}
fifo="$runtime/mic.fifo"
case "${1:-start}" in
start)
    mkdir -p -m 700 "$runtime"
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse"
    pulseaudio --kill >/dev/null 2>&1 || true
    rm -f "$fifo"
    pulseaudio --daemonize=yes --exit-idle-time=-1 -n --disallow-exit \
        --load="module-null-sink sink_name=null" \
        --load=module-native-protocol-unix >/dev/null 2>&1
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl set-default-sink null
    pactl load-module module-pipe-source source_name=mic file="$fifo" format=s16le rate=16000 \
        channels=1 >/dev/null
    pactl set-default-source mic
    echo "export XDG_RUNTIME_DIR='$runtime' PULSE_RUNTIME_PATH='$runtime/pulse' TALVIO_TEST_MIC_FIFO='$fifo'"
    ;;
stop)
    XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" pulseaudio --kill >/dev/null 2>&1 || true
    ;;
esac
