#!/bin/bash
# Kills the game at random moments of real play (runs, a coin pack from the test store, an upgrade in the shop) and
# checks after each kill that its database is whole, that it starts again on its saves, and that nothing saved before
# is lost: the stars, the highest level and the characters and upgrades owned never go backwards from the last clean
# save, and a start on the saves left by a kill loses neither those nor a coin of the balances.
#
#   tools/soak/kill.sh BUILD KILLS [SEED]
set -u
build=$1 kills=$2 seed=${3:-1}
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
db=$data/DB/game.db
status=0

fail() {
    echo "FAILED after kill $kill: $*"
    status=1
}

# A kill may leave a journal that rolls back at the next open, which needs a connection that may write.
# The saves' figures that may only grow, one "name=value" a line.
figures() {
    sqlite3 "$db" "
        SELECT 'stars=' || ifnull((SELECT json_extract(value, '\$.value') FROM state, json_each(state_data, '\$.progress')
            WHERE state_id = 'progressState' AND json_extract(value, '\$.key') = 'OBJECTIVE_STARS'), 0);
        SELECT 'maxLevel=' || ifnull((SELECT json_extract(state_data, '\$.maxLevel') FROM state
            WHERE state_id = 'progressState'), 0);
        SELECT json_extract(value, '\$.itemConfigId') || '=' || json_extract(value, '\$.quantity')
            FROM state, json_each(state_data, '\$.items') WHERE state_id = 'inventoryState'
            AND (json_extract(value, '\$.itemConfigId') LIKE 'char.%' OR json_extract(value, '\$.itemConfigId') LIKE 'upgrade.%')
            ORDER BY 1;"
}

balances() {
    sqlite3 "$db" "SELECT json_extract(value, '\$.key') || '=' || json_extract(value, '\$.value')
        FROM state, json_each(state_data, '\$.currencies') WHERE state_id = 'currencyState' ORDER BY 1"
}

# Fails unless every figure of the first list stands as high or higher in the second.
no_less() {
    local what=$1 before=$2 after=$3 line name value now
    while IFS='=' read -r name value; do
        [[ -z $name ]] && continue
        now=$(grep -m1 "^$name=" <<<"$after" | cut -d= -f2)
        if [[ -z $now || $now -lt $value ]]; then fail "$what: $name was $value, is now ${now:-gone}"; fi
    done <<<"$before"
}

mkdir -p "$data"
printf 'campaign 3\n' | "$build/glitzway-drive" --data-dir "$data" --seed "$seed" - >/dev/null || { echo "cannot start"; exit 2; }
clean=$(figures)
clean_balances=$(balances)
killed=0 finished=0
for ((kill = 1; killed < kills; ++kill)); do
    level=$(grep '^maxLevel=' <<<"$clean" | cut -d= -f2)
    cat >"$work/play.drive" <<PLAY
campaign 0
tap Bottom/Shop
wait-text Upgrades
step 60
tap 440 405
step 60
tap Store
step 400
tap StoreListItem (Handful of coins)/Buy
wait-text Test store: no money is charged
tap Buy
step 60
key back
step 60
campaign $((level + 2))
PLAY
    "$build/glitzway-drive" --data-dir "$data" --seed $((seed + kill)) "$work/play.drive" >"$work/play.log" 2>&1 &
    game=$!
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
    if kill -KILL "$game" 2>/dev/null; then
        wait "$game" 2>/dev/null
        killed=$((killed + 1))
    else
        wait "$game" || { fail "the play itself failed:"; tail -5 "$work/play.log"; }
        finished=$((finished + 1))
    fi

    whole=$(sqlite3 "$db" 'PRAGMA integrity_check' 2>&1)
    [[ $whole == ok ]] || fail "the database is not whole: $whole"
    left=$(figures)
    left_balances=$(balances)
    no_less "the kill lost what the last clean save had" "$clean" "$left"

    # The game starts on what the kill left, finds the map, and closes cleanly.
    if ! printf 'campaign 0\nstep 120\n' | "$build/glitzway-drive" --data-dir "$data" --seed "$seed" - >"$work/start.log" 2>&1; then
        fail "the game does not start again:"; tail -5 "$work/start.log"
    fi
    clean=$(figures)
    clean_balances=$(balances)
    no_less "a start lost what the kill had left saved" "$left" "$clean"
    no_less "a start lost coins that the kill had left saved" "$left_balances" "$clean_balances"
    ((status != 0)) && break
    echo "$killed of $kills kills, $finished plays ended first: the save is whole and the game starts on it"
done
echo "kills: $killed, plays that ended before their kill: $finished, highest level: $(grep '^maxLevel=' <<<"$clean" | cut -d= -f2)"
exit $status
