#!/usr/bin/env bash
# Built-in engines: PocketSphinx real-time factor on a 10-second English clip made with espeak-ng,
# and speech latency for a ~100-character sentence in each of the 22 languages.
# Usage: bench/relay/engines.sh   (BUILD_DIR defaults to ./build)
source "$(dirname "$0")/common.sh"
CLIP=$(mktemp --suffix=.wav)
RAW=$(mktemp --suffix=.wav)
espeak-ng -v en-us -s 150 -w "$RAW" \
  "Good morning everyone. The team meeting has been moved to Friday afternoon at three o'clock. \
Please bring the slides for the product review and the updated budget numbers for next quarter. \
Thank you, and see you there."
sox "$RAW" -r 16000 -c 1 -b 16 "$CLIP" trim 0 10
echo "clip: $(soxi -D "$CLIP") s of 16 kHz mono 16-bit speech"
"$ENGINE_BENCH" "$CLIP"
rm -f "$CLIP" "$RAW"
