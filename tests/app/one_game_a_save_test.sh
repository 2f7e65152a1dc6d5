#!/bin/bash
# A data folder belongs to one game at a time. A second game on it, the real program or the drive tool, writes nothing
# there, says so in its dialog and in one line on stderr, and ends with a failing status, while the first plays on and
# saves. Nothing that an outside hand does to the files lets a second game in, and no old file keeps the only game
# out. A game writes only the save that it opened, wherever the path of its folder comes to lead. The folder is free
# again as soon as its game ends, even by a kill.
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

# Every name, size, time and content in a data folder, the saves unless another is named, where its links lead.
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
# The line comes at once, while the dialog is still up.
for _ in $(seq 100); do
    grep -q "$said_in_use" "$work/window.err" && break
    sleep 0.1
done
grep -q "$said_in_use" "$work/window.err" || fail "a second game in a window said nothing on stderr while its dialog was up"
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

# The database that another data folder reaches by a link, or by a second name of the file itself: held by what it
# is, it lets no second game in. A save with two names is refused even with no game running: a kill in the middle of
# a save leaves its journal beside one name, which a start by the other would never see.
mkdir -p "$work/linked/DB" "$work/named/DB"
ln -s ../../saves/DB/game.db "$work/linked/DB/game.db"
two_names="game.db has 2 names (hard links), and a save is kept whole under one name only."
shared_save() {
    local folder=$1 wanted=$2 said code
    snapshot >"$work/before-shared"
    said=$(printf 'step 120\ntexts\n' | "$build/glitzway-drive" --data-dir "$work/$folder" - 2>&1 >/dev/null)
    code=$?
    [[ $code == 1 && $said == *"$wanted"* && $said != *$'\n'* ]] || fail "a game on $folder ended with $code, saying: $said"
    snapshot >"$work/after-shared"
    cmp -s "$work/before-shared" "$work/after-shared" ||
        fail "a game on $folder changed the saves: $(diff "$work/before-shared" "$work/after-shared")"
}
shared_save linked "$said_in_use"
ln "$saves/DB/game.db" "$work/named/DB/game.db"
shared_save named "$two_names"
rm "$work/named/DB/game.db"

# Has the first game play the commands, and waits until it has shown the next screen.
first_plays() {
    local scenes
    scenes=$(grep -c '^scene ' "$work/first.out")
    printf '%s\ntexts\n' "$1" >&3
    for _ in $(seq 3000); do
        (($(grep -c '^scene ' "$work/first.out") > scenes)) && return
        sleep 0.1
    done
    fail "the first game did not play '$1': $(tail -3 "$work/first.out")"
    exit 1
}
level_rows() {
    printf 'wait-scene Map\ndb-check %s SELECT count(*) FROM level_state\n' "$2" |
        "$build/glitzway-drive" --data-dir "$1" - >"$work/rows.out" 2>&1 ||
        fail "$3: $(tail -1 "$work/rows.out")"
}

# While the path of the first game's save leads elsewhere, it writes nothing there and keeps what the player does,
# which it saves once the path leads back. Its data folder moved, and a new player's made at its path by a second
# start:
mv "$saves" "$work/moved"
level_rows "$saves" 0 "no new player at the path that the first game's save left"
first_plays 'campaign 1'
level_rows "$saves" 0 "the first game's win went into the new player's save"
rm -rf "$saves"
mv "$work/moved" "$saves"
# Five seconds and more, for the held win to be tried again.
first_plays 'step 400'

# Its DB folder swapped for a link to another player's:
printf 'wait-scene Map\nstep 10\n' | "$build/glitzway-drive" --data-dir "$work/other" - >/dev/null 2>&1
snapshot "$work/other" >"$work/before-other"
mv "$saves/DB" "$saves/DB.away"
ln -s ../other/DB "$saves/DB"
# Level 2's briefing saves as it opens, and the player is told over it.
first_plays $'tap Level2\nstep 90'
[[ $(tail -20 "$work/first.out") == *"its file has been moved or replaced."* ]] ||
    fail "the first game did not tell the player that its save was swapped: $(tail -20 "$work/first.out")"
first_plays $'tap OK\nstep 30\ncampaign 2'
snapshot "$work/other" >"$work/after-other"
cmp -s "$work/before-other" "$work/after-other" ||
    fail "the first game wrote into another's save: $(diff "$work/before-other" "$work/after-other")"
rm "$saves/DB"
mv "$saves/DB.away" "$saves/DB"

# The first game played on, told the player once each time that it could not save, and what it saved is there for the
# next.
printf 'step 60\n' >&3
exec 3>&-
wait "$first" || fail "the first game did not play on: $(tail -3 "$work/first.out")"
told=$(grep -c "SaveNotices - Your progress can't be saved: its file has been moved or replaced." "$saves/glitzway.log")
[[ $told == 2 ]] || fail "the first game told the player $told times that its save was moved, not once each time"
level_rows "$saves" 2 "the game after the first did not find both its wins"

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
