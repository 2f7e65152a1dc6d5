#!/bin/bash
# A data folder belongs to one game at a time. A second game on it, the real program or the drive tool, writes nothing
# there, says so in its dialog and in one line on stderr, and ends with a failing status, while the first plays on and
# saves. The folder is free again as soon as its game ends, even by a kill.
set -u
build=$1
if [[ ${2:-} != inside ]]; then
    # On an abstract socket alone, which leaves no /tmp/.X11-unix behind.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24 -nolisten unix' bash "$0" "$build" inside
fi
work=$(mktemp -d)
saves=$work/saves
export SDL_AUDIODRIVER=none
status=0
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT

said_in_use="cannot start: Glitzway is already running with this save."
fail() {
    echo "FAILED: $*"
    status=1
}

# Starts the drive tool on the saves, reading its script a line at a time from descriptor 3, and waits for the map.
hold_on_map() {
    rm -f "$work/first.fifo" "$work/first.out"
    mkfifo "$work/first.fifo"
    "$build/glitzway-drive" --data-dir "$saves" - <"$work/first.fifo" >"$work/first.out" 2>&1 &
    first=$!
    pids+=("$first")
    exec 3>"$work/first.fifo"
    printf 'wait-scene Map\nstep 60\ntexts\n' >&3
    # A build under the sanitizers takes its time.
    for _ in $(seq 1800); do
        grep -q '^scene Map' "$work/first.out" && return
        sleep 0.1
    done
    fail "the first game did not reach the map: $(cat "$work/first.out")"
    exit 1
}

# Every name, size, time and content in the saves.
snapshot() {
    (cd "$saves" && find . -printf '%p %y %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# Whatever the second game did, it ended with one line that says why, and a failing status.
ended_in_use() {
    local what=$1 code=$2 said=$3
    [[ $code == 1 && $said == *"$said_in_use"* && $said != *$'\n'* ]] || fail "$what ended with $code, saying: $said"
}

hold_on_map
snapshot >"$work/before"

printf 'step 120\ntexts\ntap Close\nstep 10\n' | "$build/glitzway-drive" --data-dir "$saves" - \
    >"$work/second.out" 2>"$work/second.err"
ended_in_use "a second drive tool" $? "$(cat "$work/second.err")"
grep -q "Glitzway is already running with this save." "$work/second.out" ||
    fail "the second drive tool did not tell the player on screen: $(cat "$work/second.out")"

# The real program, in a window: its dialog's one button closes it.
"$build/glitzway" --data-dir "$saves" 2>"$work/window.err" &
second=$!
pids+=("$second")
window=$(timeout 180 xdotool search --sync --onlyvisible --name '^Glitzway$')
for _ in $(seq 240); do
    kill -0 "$second" 2>/dev/null || break
    xdotool mousemove --window "$window" 270 560 click 1 sleep 0.5
done
if kill -0 "$second" 2>/dev/null; then
    fail "the second game in a window did not close from its dialog"
    kill -KILL "$second"
fi
wait "$second"
# A machine without sound says so first, as at every start.
ended_in_use "a second game in a window" $? "$(grep -v 'no sound device' "$work/window.err")"

snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || fail "a second game changed the saves: $(diff "$work/before" "$work/after")"

# The first game played on, and what it saved is there for the next.
printf 'campaign 1\nstep 60\n' >&3
exec 3>&-
wait "$first" || fail "the first game did not play on: $(tail -3 "$work/first.out")"
printf 'wait-scene Map\ndb-check 1 SELECT count(*) FROM level_state\n' |
    "$build/glitzway-drive" --data-dir "$saves" - >"$work/next.out" 2>&1 ||
    fail "the game after the first did not find its win: $(cat "$work/next.out")"

# A killed game leaves the folder free.
hold_on_map
kill -KILL "$first"
wait "$first" 2>/dev/null
printf 'wait-scene Map\nstep 10\n' | "$build/glitzway-drive" --data-dir "$saves" - >"$work/after-kill.out" 2>&1 ||
    fail "no start after a kill: $(cat "$work/after-kill.out")"
exit $status
