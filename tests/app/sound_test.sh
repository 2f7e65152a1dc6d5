#!/bin/bash
# Measures the mix twice: as the drive tool renders the run of pile_ups.drive, and as the real program sends it to its
# speakers, through the window library's disk driver (tools/soak/speakers.sh). Fails when either reaches -1 dBFS
# anywhere or is too quiet to have been heard, or when the two disagree on the peak by more than 2 dB. Leaves both in
# the build folder, to be heard and measured.
set -eu
build=$1
here=$(dirname "$0")
mix=$build/pile_ups.wav
# The drive tool renders its run meanwhile, since the real program plays in real time.
rendered=$(mktemp)
"$build/glitzway-drive" --sound "$mix" "$here/sound/pile_ups.drive" >"$rendered" 2>&1 &
drive=$!
trap 'kill $drive 2>/dev/null || true; rm -f "$rendered"' EXIT
heard=$(bash "$here/../../tools/soak/speakers.sh" "$build" "$build/speakers.wav") || { echo "$heard"; exit 1; }
echo "$heard"
wait $drive || { tail -20 "$rendered"; exit 1; }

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
awk -v rendered="$peak" -v heard="$(awk '/^Pk lev dB/ { print $4 }' <<<"$heard")" 'BEGIN {
    if (rendered - heard > 2 || heard - rendered > 2) {
        print "the drive tool renders a peak of " rendered " dBFS, the device gets " heard; exit 1
    }
    print "the drive tool and the device agree on the peak: " rendered " and " heard " dBFS"
}'
