#!/usr/bin/env bash
# Makes the two pass sounds of the tracker with sox:
#   app/sounds/alert.wav  the selected satellite rises: a soft rising chime, C5 then G5
#   app/sounds/fin.wav    its pass ends: a soft falling chime, G5 then C5
# Each is 0.6 s, mono, 16-bit, 22050 Hz, peak at -6 dBFS.
set -euo pipefail
cd "$(dirname "$0")/../.."

rate=22050
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# note <file> <frequency Hz> <length s>: a bell-like tone in 32-bit float, the fundamental with a little of its
# second and third harmonics, a 15 ms rise and a decay over its whole length that falls as the
# square of the time left (a linear fade applied twice).
note() {
    local file=$1 f=$2 length=$3
    sox -R -r "$rate" -c 3 -n -c 1 -e floating-point -b 32 "$file" \
        synth "$length" sine "$f" sine "$(awk -v f="$f" 'BEGIN { print 2 * f }')" sine "$(awk -v f="$f" 'BEGIN { print 3 * f }')" \
        remix 1v0.70,2v0.20,3v0.06 \
        fade h 0.015 fade t 0 "$length" "$length" fade t 0 "$length" "$length"
}

# chime <out> <first Hz> <second Hz>: the second note starts 0.16 s after the first; the mix is
# cut at 0.6 s with a short fade, and its peak set to -6 dBFS, well clear of clipping.
chime() {
    local out=$1
    note "$work/first.wav" "$2" 0.42
    note "$work/second.wav" "$3" 0.44
    sox -R "$work/second.wav" "$work/second-late.wav" pad 0.16
    sox -R -m "$work/first.wav" "$work/second-late.wav" -r "$rate" -c 1 -b 16 -e signed-integer "$out" \
        trim 0 0.6 fade t 0 0.6 0.04 gain -n -6
}

mkdir -p app/sounds
chime app/sounds/alert.wav 523.25 783.99
chime app/sounds/fin.wav 783.99 523.25
for f in app/sounds/alert.wav app/sounds/fin.wav; do
    echo "$f: $(soxi -D "$f") s, $(stat -c %s "$f") bytes"
done
