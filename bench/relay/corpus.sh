#!/usr/bin/env bash
# Accuracy and speed of the built-in recogniser. Makes a fixed English corpus with two synthetic
# voices (espeak-ng and flite), a few clips with pink noise mixed in by sox, and 10 s, 60 s and
# 170 s recordings of joined sentences; then reports word error rate and real-time factor of the
# library's standard settings (as the relay decoded before) against the relay's settings, and
# the long recordings idle and with a second one in flight.
# Usage: bench/relay/corpus.sh [KEEP_DIR]   (BUILD_DIR defaults to ./build)
source "$(dirname "$0")/common.sh"
CORPUS_BENCH=${CORPUS_BENCH:-$(find "$BUILD_DIR" -type f -name talvio-relay-corpus-bench -perm -u+x | head -1)}
OUT=${1:-$(mktemp -d)}
mkdir -p "$OUT"
[ -n "${1:-}" ] || trap 'rm -rf "$OUT"; cleanup' EXIT

to16k() { sox "$1" -r 16000 -c 1 -b 16 "$2"; }
LIST="$OUT/corpus.tsv"
: >"$LIST"
mapfile -t SENTENCES <"$HERE/corpus_sentences.txt"
for i in "${!SENTENCES[@]}"; do
  s=${SENTENCES[$i]}
  # espeak-ng: alternate two variants so the corpus is not one voice
  variant=$([ $((i % 2)) -eq 0 ] && echo en-us || echo en-us+m3)
  espeak-ng -v "$variant" -s 150 -w "$OUT/raw.wav" "$s"
  to16k "$OUT/raw.wav" "$OUT/espeak-$i.wav"
  printf '%s\t%s\t%s\n' "$OUT/espeak-$i.wav" espeak "$s" >>"$LIST"
  voice=$([ $((i % 2)) -eq 0 ] && echo slt || echo rms)
  flite -voice "$voice" -t "$s" -o "$OUT/raw.wav"
  to16k "$OUT/raw.wav" "$OUT/flite-$i.wav"
  printf '%s\t%s\t%s\n' "$OUT/flite-$i.wav" flite "$s" >>"$LIST"
  if [ $((i % 5)) -eq 0 ]; then
    # pink noise about 15 dB below the speech
    for engine in espeak flite; do
      d=$(soxi -D "$OUT/$engine-$i.wav")
      sox -n -r 16000 -c 1 -b 16 "$OUT/noise.wav" synth "$d" pinknoise vol 0.06
      sox -m "$OUT/$engine-$i.wav" "$OUT/noise.wav" "$OUT/$engine-noisy-$i.wav"
      printf '%s\t%s\t%s\n' "$OUT/$engine-noisy-$i.wav" "$engine+noise" "$s" >>"$LIST"
    done
  fi
done
rm -f "$OUT/raw.wav" "$OUT/noise.wav"

# Long recordings: whole sentences, espeak-ng and flite in turn, 0.4 s apart, padded with
# silence to the target length.
LONG="$OUT/long.tsv"
: >"$LONG"
sox -n -r 16000 -c 1 -b 16 "$OUT/gap.wav" trim 0 0.4
GAP=6400 # samples, 0.4 s at 16 kHz
for target in 10 60 170; do
  parts=() text="" total=0 i=0
  while :; do
    k=$((i % ${#SENTENCES[@]}))
    clip=$([ $((i % 2)) -eq 0 ] && echo "$OUT/espeak-$k.wav" || echo "$OUT/flite-$k.wav")
    n=$(soxi -s "$clip")
    ((total + n + GAP > target * 16000)) && break
    parts+=("$clip" "$OUT/gap.wav") text+="${SENTENCES[$k]} "
    total=$((total + n + GAP)) i=$((i + 1))
  done
  sox "${parts[@]}" "$OUT/long-$target.wav" pad 0 "$((target * 16000 - total))s"
  printf '%s\t%s\t%s\n' "$OUT/long-$target.wav" "long" "$text" >>"$LONG"
done

echo "corpus: $(wc -l <"$LIST") clips"
"$CORPUS_BENCH" "$LIST" "$LONG"
