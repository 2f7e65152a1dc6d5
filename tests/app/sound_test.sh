#!/bin/bash
# Plays the run of pile_ups.drive, mixed as for the speakers, and fails when the mix reaches -1 dBFS anywhere, or when
# it is too quiet to have been heard at all. Leaves the mix in the build folder, to be heard and measured.
set -eu
build=$1
mix=$build/pile_ups.wav
"$build/glitzway-drive" --sound "$mix" "$(dirname "$0")/sound/pile_ups.drive" >/dev/null
stats=$(sox "$mix" -n stats 2>&1)
echo "$stats"
peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
loudness=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
seconds=$(awk '/^Length s/ { print $3 }' <<<"$stats")
awk -v peak="$peak" -v loudness="$loudness" -v seconds="$seconds" 'BEGIN {
    if (seconds < 200) { print "the run is only " seconds " s long"; exit 1 }
    if (peak >= -1) { print "the mix peaks at " peak " dBFS, at or over -1"; exit 1 }
    if (loudness < -30) { print "the mix is only " loudness " dB RMS"; exit 1 }
    print "peak " peak " dBFS, " loudness " dB RMS over " seconds " s"
}'
