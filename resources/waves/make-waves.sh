#!/bin/sh
# Makes the program's three wave sounds from synthesised noise and tones (needs sox):
#   crack.wav   a stick snapping: a sharp snap, a splintering crackle and a second snap
#   cheers.wav  a short round of applause
#   wrench.wav  the click of a ratchet wrench, two quick clicks
# All are mono, 22050 Hz, 16-bit and shorter than 1.5 seconds. -R (repeatable noise) and -D (no
# dither) make every run give the same files.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fmt="-r 22050 -c 1 -b 16"
sox() { command sox -R -D "$@"; }

# crack: a 15 ms snap of bright noise, then a decaying crackle, then a smaller snap
sox $fmt -n "$tmp/snap.wav" synth 0.015 whitenoise highpass 1200 fade q 0.001 0.015 0.012 gain -1
sox $fmt -n "$tmp/crackle.wav" synth 0.22 brownnoise tremolo 45 90 highpass 600 fade q 0.002 0.22 0.2 gain -6
sox $fmt -n "$tmp/snap2.wav" synth 0.012 whitenoise highpass 2000 fade q 0.001 0.012 0.01 gain -8
sox $fmt -n "$tmp/gap.wav" trim 0 0.03
sox "$tmp/snap.wav" "$tmp/crackle.wav" "$tmp/gap.wav" "$tmp/snap2.wav" crack.wav norm -1

# cheers: band-limited noise with two clapping rhythms, swelling in and dying away
sox $fmt -n "$tmp/crowd.wav" synth 1.4 pinknoise sinc 700-6000 tremolo 13 70 tremolo 21 50 \
    fade t 0.15 1.4 0.6 norm -3
sox $fmt -n "$tmp/hum.wav" synth 1.4 brownnoise lowpass 500 fade t 0.3 1.4 0.7 gain -14
sox -m "$tmp/crowd.wav" "$tmp/hum.wav" cheers.wav norm -2

# wrench: two metallic clicks 60 ms apart
sox $fmt -n "$tmp/click.wav" synth 0.02 whitenoise sinc 2500-7000 \
    synth 0.02 sine amod 3300 fade q 0 0.02 0.018 norm -2
sox $fmt -n "$tmp/pause.wav" trim 0 0.04
sox "$tmp/click.wav" "$tmp/pause.wav" "$tmp/click.wav" wrench.wav gain -3
