#!/bin/bash
# Lets the monkey loose on the game from a new, a middle and a late save in turn, one seed a round. After each round
# the game must have raised nothing, hold no negative balance, and still find its way back to the map, restart on its
# saves and play a run there.
#
#   tools/soak/monkey.sh BUILD FIRST_SEED ROUNDS FRAMES [SAVES]
#
# BUILD is a build folder (the sanitize preset's for the sanitizers). SAVES is a folder in which to keep the prepared
# middle and late saves between calls; they are played into being by the release build's campaign, once.
set -u
build=$1 first=$2 rounds=$3 frames=$4
here=$(cd "$(dirname "$0")" && pwd)
release=${RELEASE_BUILD:-$here/../../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves=${5:-$work/saves}
export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0:detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
negative="SELECT count(*) FROM state, json_each(state_data, '\$.currencies') WHERE state_id = 'currencyState' AND json_extract(value, '\$.value') < 0"

prepare() {
    local name=$1 level=$2
    [[ -f $saves/$name/DB/game.db ]] && return
    mkdir -p "$saves/$name"
    if [[ $level -gt 0 ]]; then
        echo "preparing the $name save: a campaign up to level $level"
        echo "campaign $level" | "$release/glitzway-drive" --data-dir "$saves/$name" --seed 1 - >/dev/null ||
            { echo "cannot prepare the $name save"; exit 2; }
    fi
}
prepare new 0
prepare middle 40
prepare late 85

status=0 played=0
starts=(new middle late)
for ((seed = first; seed < first + rounds; ++seed)); do
    start=${starts[seed % 3]}
    data=$work/$seed
    rm -rf "$data" && cp -r "$saves/$start" "$data"
    log=$work/$seed.log
    printf 'monkey %s\ncampaign 0\ndb-check 0 %s\n' "$frames" "$negative" >"$work/monkey.drive"
    if ! "$build/glitzway-drive" --data-dir "$data" --seed "$seed" "$work/monkey.drive" >"$log" 2>&1; then
        echo "FAILED: seed $seed from the $start save:"; tail -40 "$log"; status=1; continue
    fi
    # A run from the map after a restart: the next level to win, or the last one again.
    reached=$(sqlite3 "$data/DB/game.db" "SELECT json_extract(state_data, '\$.maxLevel') FROM state WHERE state_id = 'progressState'")
    next=$(( ${reached:-0} + 1 ))
    ((next > 100)) && next=100
    printf 'campaign 0\ncampaign %s\ndb-check 0 %s\n' "$next" "$negative" >"$work/again.drive"
    if ! "$build/glitzway-drive" --data-dir "$data" --seed "$seed" "$work/again.drive" >"$log" 2>&1; then
        echo "FAILED: seed $seed from the $start save, after the monkey, playing level $next:"; tail -40 "$log"; status=1; continue
    fi
    played=$((played + frames))
    echo "seed $seed from the $start save: $frames frames, then level $next"
done
echo "monkey frames played cleanly: $played"
exit $status
