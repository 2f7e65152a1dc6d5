#!/bin/bash
# A data folder belongs to one game at a time. A second game on it, the real program or the drive tool, writes nothing
# there, says so in its dialog and in one line on stderr, and ends with a failing status, while the first plays on and
# saves. Nothing that an outside hand does to the files lets a second game in, and no old file keeps the only game
# out. The folder is free again as soon as its game ends, even by a kill.
set -u
build=$(realpath "$1")
if [[ ${2:-} != inside ]]; then
    # On an abstract socket alone, which leaves no /tmp/.X11-unix behind.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24 -nolisten unix' bash "$0" "$build" inside
fi
work=$(mktemp -d)
saves=$work/saves
export SDL_AUDIODRIVER=none
status=0
pids=()
end() {
    chattr -i "$saves/glitzway.lock" 2>/dev/null
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap end EXIT

said_in_use="cannot start: Glitzway is already running with this save."
fail() {
    echo "FAILED: $*"
    status=1
}

# Starts the drive tool on the saves, named from the work folder, reading its script a line at a time from descriptor
# 3, and waits for the map.
hold_on_map() {
    rm -f "$work/first.fifo" "$work/first.out"
    mkfifo "$work/first.fifo"
    (cd "$work" && exec "$build/glitzway-drive" --data-dir saves - <first.fifo >first.out 2>&1) &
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

# Every name, size, time and content in a data folder, the saves unless another is named.
snapshot() {
    (cd "${1:-$saves}" && find -L . -printf '%p %y %s %T@\n' | sort && find -L . -type f -exec md5sum {} + | sort)
}

# Whatever the second game did, it ended with one line that says why, and a failing status.
ended_in_use() {
    local what=$1 code=$2 said=$3
    [[ $code == 1 && $said == *"$said_in_use"* && $said != *$'\n'* ]] || fail "$what ended with $code, saying: $said"
}

hold_on_map
snapshot >"$work/before"

# Whatever its script, the drive tool refused says why and fails, from its first command on.
for script in 'texts' 'balance SOFT'; do
    said=$(printf '%s\n' "$script" | "$build/glitzway-drive" --data-dir "$saves" - 2>&1 >/dev/null)
    ended_in_use "a second drive tool with the script '$script'" $? "$said"
done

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

# What an outside hand does while the first game plays, then the folder that a second drive tool is started on, from
# a folder of its own and named relative to it: refused each time, it changes nothing in the folder it was given.
# "twin" is a second data folder whose database folder is the first's, through a link.
mkdir -p "$work/elsewhere/deeper" "$work/twin"
ln -s ../saves/DB "$work/twin/DB"
outside_hands=(
    ':|../../saves'
    'kill -STOP $first|../../saves'
    ':|../../twin'
    'rm -f saves/glitzway.lock|../../saves'
    'ln -sf elsewhere saves/glitzway.lock|../../saves'
    'rm -f saves/glitzway.lock; mkdir saves/glitzway.lock|../../saves'
)
for case in "${outside_hands[@]}"; do
    hand=${case%|*} folder=${case#*|}
    (cd "$work" && eval "$hand")
    snapshot "$work/elsewhere/deeper/$folder" >"$work/before-hand"
    said=$(cd "$work/elsewhere/deeper" &&
        printf 'step 120\ntexts\n' | "$build/glitzway-drive" --data-dir "$folder" - 2>&1 >/dev/null)
    ended_in_use "a second drive tool on $folder after '$hand'" $? "$said"
    snapshot "$work/elsewhere/deeper/$folder" >"$work/after-hand"
    cmp -s "$work/before-hand" "$work/after-hand" ||
        fail "a second game changed $folder after '$hand': $(diff "$work/before-hand" "$work/after-hand")"
    kill -CONT "$first"
done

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

# The only game starts whatever an old lock file left in the folder is: a folder, a file that this user may not write,
# or one that nobody may change.
lock=$saves/glitzway.lock
rm -rf "$lock"
starts_beside() {
    printf 'wait-scene Map\nstep 10\n' | "$build/glitzway-drive" --data-dir "$saves" - >"$work/beside.out" 2>&1 ||
        fail "no start beside $1: $(cat "$work/beside.out")"
}
mkdir "$lock"
starts_beside "a lock file that is a folder"
rmdir "$lock"
touch "$lock"
chmod 0444 "$lock"
chown nobody "$lock" 2>/dev/null
starts_beside "a lock file that is read-only for this user and owned by $(stat -c %U "$lock")"
if chattr +i "$lock" 2>"$work/chattr.txt"; then
    starts_beside "an immutable lock file"
    chattr -i "$lock"
else
    echo "SKIPPED: a lock file that nobody may change: chattr +i needs CAP_LINUX_IMMUTABLE, which only root has," \
        "and a file system that keeps the flag: $(cat "$work/chattr.txt")"
fi
exit $status
