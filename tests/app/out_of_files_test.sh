#!/bin/bash
# A load that the system cannot serve, as when the game is out of file descriptors for a while, says so on the
# loading screen and is tried again, and the run comes up once files can be opened again: the real program, whose
# limit of open files is lowered from outside while it loads a level and given back later.
set -u
build=$1
if grep -q '^GLITZWAY_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "SKIPPED: a load with no file to open, under the sanitizers: the undefined-behaviour sanitizer checks an" \
        "object's type through a pipe of its own, which a game with no descriptor left cannot make, and so reports" \
        "each virtual call that it checks there as one on a bad object"
    exit 0
fi
work=$(mktemp -d)
trap 'exec {to_game}>&- 2>/dev/null; kill -KILL "${game_PID:-}" 2>/dev/null; rm -rf "$work"' EXIT
status=0

coproc game { exec "$build/glitzway-drive" --data-dir "$work/saves" - 2>&1; }
to_game=${game[1]}
from_game=${game[0]}
pid=$game_PID

# Sends commands, then prints the game's texts: all that comes from the first line of them until the game is quiet.
# (The drive tool's other reports open the saves, which would fail while the game has no files to open.)
texts_after() {
    printf '%s\n' "$@" texts >&"$to_game"
    local line wait=600
    while IFS= read -r -t "$wait" line <&"$from_game"; do
        [[ $line == "scene "* ]] && wait=2
        printf '%s\n' "$line"
    done
    ((wait == 2)) || echo "the game stopped answering"
}

said=$(texts_after 'campaign 3' 'step 200' 'tap Level4' 'wait-text Play' 'step 20')
[[ $said == *$'\n  Play'* ]] || { echo "FAILED: no briefing of level 4 to play: $said"; exit 1; }

# A file opened takes the lowest free descriptor: with the limit there, every file that the load opens fails.
limit=$(prlimit --pid "$pid" --nofile --output SOFT --noheadings | tr -d " ")
free=0
while [[ -e /proc/$pid/fd/$free ]]; do ((free++)); done
prlimit --pid "$pid" --nofile="$free:" || { echo "FAILED: cannot lower the game's limit of open files"; exit 1; }
said=$(texts_after 'tap Play' 'step 240')
[[ $said == *"Loading failed. Trying again..."* ]] ||
    { echo "FAILED: a load without files does not say so: $said"; status=1; }
said=$(texts_after 'step 240')
[[ $said == *"Loading failed. Trying again..."* && $said != *"scene Game"* ]] ||
    { echo "FAILED: the loading screen did not wait for files: $said"; status=1; }

prlimit --pid "$pid" --nofile="$limit:" || { echo "FAILED: cannot give the game its files back"; exit 1; }
said=$(texts_after 'wait-scene Game')
[[ $said == "scene Game"* && $said != *"Loading failed"* ]] ||
    { echo "FAILED: the run did not come up once files could be opened: $said"; status=1; }
exit $status
