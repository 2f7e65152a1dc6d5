#!/bin/bash
# Plays the real program in a window under Xvfb, with the window library's disk driver writing what the game sends to
# its speakers into a file, kept as WAV: three runs in which nobody steers, each with power-ups from the cheat keys, a
# crash and the revive offer left to run out. Prints the file's figures, and fails when it reaches -1 dBFS, when it is too
# quiet to have been heard, or when the game did not get as far as three deaths.
#
#   tools/soak/speakers.sh BUILD [FILE.wav]
#
# The game plays in real time: it takes about forty seconds. The file stays, in the build folder unless it is named,
# to be heard and measured.
set -eu
build=$(cd "$1" && pwd)
wave=${2:-$build/speakers.wav}
if [[ ${3:-} != inside ]]; then
    # On an abstract socket alone, which leaves no /tmp/.X11-unix behind.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24 -nolisten unix' bash "$0" "$build" "$wave" inside
fi

deaths=3
# Where the buttons are, in pixels from the window's top left at 540x960: the lesson's and the result's.
got_it=(270 480)
try_again=(315 762)
# The magnet, double stars and the fame boost, at the start of each run. Not the bubble gum, which would save the
# runner from the crash that the run waits for.
powerups=(4 2 3)

work=$(mktemp -d)
game=
trap 'if [[ -n $game ]]; then kill -KILL $game 2>/dev/null || true; fi; rm -rf "$work"' EXIT
data=$work/data log=$work/game.log

# A save past the first levels' lessons, played into being by the drive tool, so that a run starts at once and goes
# on with no hand on it.
printf 'wait-scene Map\nstep 60\ntap Stella\nwait-scene Game\nstep 120\nkey back\ncampaign 3\nstep 120\n' |
    "$build/glitzway-drive" --data-dir "$data" - >/dev/null

# The game's log tells where it is, in the events that it reports to analytics.
count() { grep -cF "$1" "$log" || true; }
# Waits until the log holds a text that many times, doing what is given meanwhile, every second and a half.
await() {
    local text=$1 times=$2 seconds=$3
    shift 3
    local until=$((SECONDS + seconds))
    while (($(count "$text") < times)); do
        if ((SECONDS >= until)); then
            echo "the game did not get to \"$text\" ($times) in $seconds s; where it went:"
            grep -E 'SessionStart|tutorialStep|mission(Started|Failed)|\[exception\]' "$log" | grep -v '^\[info\] Stand-in'
            exit 1
        fi
        if [[ $# -gt 0 ]]; then "$@"; fi
        sleep 1.5
    done
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool key --window "$window" "$@"; }
# A lesson holds its run, once or twice a run, until its button is pressed.
waits() { (($(count tutorialStepStarted) > $(count tutorialStepCompleted))); }
lessons() { if waits; then click "${got_it[@]}"; fi; }
# On the result: the next run's lesson, if it already waits, or else the button that starts that run.
again() { if waits; then click "${got_it[@]}"; else click "${try_again[@]}"; fi; }

# Raw samples as the speakers take them: stereo, 32-bit float, 44.1 kHz.
raw=$work/speakers.raw
rm -f "$wave"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$raw "$build/glitzway" --dev --scene Game --data-dir "$data" 2>"$log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Glitzway$')

# The house advert of each start goes with the back key.
await 'ShowSessionStartCommand - result: True' 1 60
await 'SessionStart Location closed' 1 30 press Escape
for ((run = 1; run <= deaths; ++run)); do
    await missionStarted "$run" 30 lessons
    await tutorialStepCompleted "$(count tutorialStepStarted)" 30 lessons
    for key in "${powerups[@]}"; do press "$key" && sleep 0.5; done
    await missionFailed "$run" 60 lessons
    if ((run < deaths)); then await missionStarted $((run + 1)) 30 again; fi
done
sleep 1
kill -TERM $game
wait $game
game=
if grep -F '[exception]' "$log"; then exit 1; fi

sox -V1 -t raw -e floating-point -b 32 -c 2 -r 44100 "$raw" "$wave"
stats=$(sox -V1 "$wave" -n stats 2>&1)
echo "$stats"
peak=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
loudness=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
seconds=$(awk '/^Length s/ { print $3 }' <<<"$stats")
awk -v peak="$peak" -v loudness="$loudness" -v seconds="$seconds" -v deaths="$deaths" 'BEGIN {
    if (seconds < 8 * deaths) { print "the recording is only " seconds " s long"; exit 1 }
    if (peak >= -1) { print "the sound peaks at " peak " dBFS, at or over -1"; exit 1 }
    if (loudness < -30) { print "the sound is only " loudness " dB RMS"; exit 1 }
    print "peak " peak " dBFS, " loudness " dB RMS over " seconds " s and " deaths " deaths"
}'
