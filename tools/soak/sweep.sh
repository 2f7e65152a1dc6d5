#!/bin/bash
# Kills the game just before each single change that it makes to a file of its data folder, for every such change of
# a player's action, and checks what each kill leaves: the database is whole, the game starts on it and reaches the
# map, and the saved figures (balances, items and what is in use, stars, levels, rewards, the player's id and the
# store's transactions) are those from before the action or those from after it, never something in between.
#
#   tools/soak/sweep.sh BUILD [STRIDE] [FLOW...]
#
# STRIDE 1 (the default) tries every kill point; 5 tries the first and every fifth after it. The flows are those below
# (all of them when none is named). JOBS (default 4) kill points run side by side. A broken point keeps its folder, and
# the sweep ends non-zero when one is found. SWEEP_KILL=server kills the game server of the flows that have one (the
# player switch) in place of the game, before each change to the server's folder.
set -u
build=$(cd "$1" && pwd)
stride=${2:-1}
shift $(($# > 1 ? 2 : $#))
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-4}
victim=${SWEEP_KILL:-game}
work=${SWEEP_WORK:-$(mktemp -d)}
mkdir -p "$work"
[[ -z ${SWEEP_WORK:-} && -z ${SWEEP_KEEP:-} ]] && trap 'rm -rf "$work"' EXIT
drive=$build/glitzway-drive
all_flows=(first_launch upgrade_database shop_upgrade mystery_box coin_pack won_run revive_for_edgars daily_reward
    player_switch daily_video character_for_coins fame_level_up)
flows=("$@")
((${#flows[@]})) || flows=("${all_flows[@]}")

shim=$work/kill_point.so
cc -O2 -shared -fPIC -o "$shim" "$here/kill_point.c" -ldl || { echo "cannot build the kill shim"; exit 2; }

# --- The flows. Each names the save it starts from, the options its plays take, and the action as a drive script.

saves_new() { :; }
saves_level1() { printf 'campaign 1\nstep 60\n' | "$drive" --data-dir "$1" --seed 1 - >/dev/null; }
saves_level3() { printf 'campaign 3\nstep 60\n' | "$drive" --data-dir "$1" --seed 1 - >/dev/null; }
saves_level5() { printf 'campaign 5\nstep 60\n' | "$drive" --data-dir "$1" --seed 1 - >/dev/null; }

# A player with coins enough for a character of 6,000, just before the second level.
saves_wealthy() {
    saves_level1 "$1" && sqlite3 "$1/DB/game.db" "UPDATE state SET state_data = json_set(state_data,
        '\$.currencies[0].value', 7000) WHERE state_id = 'currencyState'"
}

# A save that an older version of the game wrote, and that this one upgrades as it starts.
saves_older() {
    saves_level3 "$1" && sqlite3 "$1/DB/game.db" "UPDATE db_version SET db_version_version = 1"
}

# A player with Edgars enough for a revive, just before the second level.
saves_rich() {
    saves_level1 "$1" && sqlite3 "$1/DB/game.db" "UPDATE state SET state_data = json_set(state_data,
        '\$.currencies[1].value', 20) WHERE state_id = 'currencyState'"
}

# The player whose login another device made on the game server, a level-2 player, on top of a level-5 player of
# this device: after the switch nothing of the level-5 player may stay, and the login's reward is the new player's.
saves_switch() {
    local server=$1.server
    mkdir -p "$server" "$1/other"
    with_server "$server" bash -c "
        printf 'campaign 2\nstep 60\n' | '$drive' --data-dir '$1/other' --server \$SERVER --seed 2 - >/dev/null &&
        printf '%s' \"\$1\" | '$drive' --data-dir '$1/other' --server \$SERVER --seed 2 - >/dev/null &&
        printf 'campaign 5\nstep 60\n' | '$drive' --data-dir '$1' --server \$SERVER --seed 1 - >/dev/null" \
        _ "$(flow_login)" || return 1
    rm -rf "$1/other"
}

flow_login() {
    printf '%s\n' 'campaign 0' 'step 60' 'tap Friends' 'wait-text Log in' 'tap Log in' \
        'wait-text Demo social network: a local account' 'tap Yes' 'step 600'
}

declare -A start options action settle midway check
start[first_launch]=new
action[first_launch]='wait-scene Map
step 120'

start[upgrade_database]=older
action[upgrade_database]='wait-scene Map
step 120'

# The shop, past the tutorial that its first opening starts.
open_shop='campaign 0
step 60
tap Bottom/Shop
wait-text Upgrade the Magnet
key back
step 30
tap Bottom/Shop
'

start[shop_upgrade]=level1
action[shop_upgrade]=$open_shop'wait-text Pulls in the coins around you
step 30
tap 440 405
step 120
key back
step 60'

start[mystery_box]=level1
action[mystery_box]=$open_shop'wait-text Upgrades
step 30
tap 130 555
wait-text Tap to open!
step 30
tap 270 480
wait-text Double it!
step 60
key back
step 120
key back
step 60'

# A box is bought, and then opened by a tap: a kill in between leaves it paid for and held, and the map offers it again.
midway[mystery_box]=$(sed '/^wait-text Tap to open!$/q' <<<"${action[mystery_box]}")

start[coin_pack]=level1
action[coin_pack]=$open_shop'wait-text Upgrades
tap Store
step 400
tap StoreListItem (Handful of coins)/Buy
wait-text Test store: no money is charged
tap Buy
step 60'

# A run of a seed that picks up neither a box nor an Edgar, which are saved as they are picked up, each an action of
# its own (and a box is opened at the map, as the mystery box's flow does).
start[won_run]=level5
options[won_run]='--seed 3'
action[won_run]='campaign 6'
# The result is saved as it shows, and the fame level-up's coins wait for its own screen, as they do when the game is
# closed on the result.
midway[won_run]='campaign 0
step 240
tap Level6
wait-text Play
step 40
tap Play
wait-scene Game
autoplay
wait-text AWESOME
step 30'

start[revive_for_edgars]=rich
action[revive_for_edgars]='campaign 0
step 240
tap Level2
wait-text Play
step 40
tap 270 480
step 20
tap Play
wait-scene Game
wait-text Got it!
tap Got it!
wait-text Keep rolling?
step 30
tap Revive/Panel/Buy
step 10'

# The map's free video, which pays an Edgar once a day.
start[daily_video]=level1
action[daily_video]='campaign 0
step 120
tap Bottom/ButtonFreeVideo
wait-text Collect reward
step 30
tap Collect reward
wait-text Thanks for watching!
step 30
tap Great
step 60'

# Viva, bought in the character store for 6,000 coins and put in use, and her reveal.
start[character_for_coins]=wealthy
action[character_for_coins]='campaign 0
step 60
tap Characters
wait-scene CharacterSelection
wait-text Selected
drag 405 192 270 192 20
step 90
drag 405 192 270 192 20
step 90
wait-text Viva
tap 6,000
wait-text Awesome!
step 30
tap Awesome!
step 60
key back
wait-scene Map
step 60'

# The second level won, which lifts the player to the next fame level: its reward is paid as the result shows, and
# the screen that tells of it comes after. The seed picks up neither a box nor an Edgar.
start[fame_level_up]=level1
options[fame_level_up]='--seed 3'
action[fame_level_up]='campaign 2'

start[daily_reward]=level1
options[daily_reward]='--now 2030-03-13T12:00'
action[daily_reward]='wait-scene Map
wait-text Keep playing
tap Keep playing
wait-text Daily reward
step 30
tap Collect
step 60'

start[player_switch]=switch
action[player_switch]=$(flow_login)
# What the switch leaves is the new player as the server holds them, table by table.
check[player_switch]=same_as_server
# A start after a kill finishes a switch that was under way, which takes the server a moment.
settle[player_switch]=600

# --- The game server of the switch: glitzway-server on loopback, on a folder of its own.

# Runs a command with $SERVER naming a fresh server on the folder. SERVER_PRELOAD goes to the server alone, with
# SERVER_KILL_AT and SERVER_KILL_COUNT as the kill shim's point and count.
with_server() {
    local folder=$1 greeting pid status
    shift
    local server=(env -u KILL_POINT_FOLDER -u KILL_POINT_AT -u KILL_POINT_COUNT)
    [[ -n ${SERVER_PRELOAD:-} ]] && server+=(LD_PRELOAD="$SERVER_PRELOAD" KILL_POINT_FOLDER="$folder"
        KILL_POINT_AT="${SERVER_KILL_AT:-0}" ${SERVER_KILL_COUNT:+KILL_POINT_COUNT="$SERVER_KILL_COUNT"})
    exec {out}< <(exec "${server[@]}" "$build/glitzway-server" --port 0 --data-dir "$folder")
    pid=$!
    read -r -u "$out" greeting
    SERVER=${greeting##* } "$@"
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exec {out}<&-
    return $status
}

# --- What is saved.

# A save is read just after the processes that wrote it were stopped, and a busy machine may not have ended them yet:
# a read waits for their locks instead of failing at once.
sqlite3() { command sqlite3 -cmd '.timeout 10000' "$@"; }

# The device's player against the rows that the server held for the player of its id before the action (the device's
# own upload must not be what makes them equal), with the social state that the login's answer brought and the rows
# that the device changed since and has not sent yet (a character that the switch's items unlock, for one): nothing,
# or what differs.
same_as_server() {
    local data=$1 held=$2 player scratch=$1.server-rows.db
    player=$(jq -r '.playerId // "0"' "$data/preferences.json")
    rm -f "$scratch"
    sqlite3 "$scratch" "
        CREATE TABLE state (state_id TEXT PRIMARY KEY, state_data TEXT);
        CREATE TABLE level_state (level_state_id TEXT PRIMARY KEY, level_state_data TEXT);
        ATTACH '$held/stand-in-server.db' AS held;
        ATTACH '$data.server/stand-in-server.db' AS server;
        ATTACH '$data/DB/game.db' AS device;
        INSERT INTO state SELECT id, data FROM held.player_rows WHERE player = $player AND table_name = 'state';
        INSERT INTO level_state SELECT id, data FROM held.player_rows
            WHERE player = $player AND table_name = 'level_state';
        INSERT OR REPLACE INTO state SELECT id, data FROM server.player_rows
            WHERE player = $player AND table_name = 'state' AND id = 'socialState';
        INSERT OR REPLACE INTO state SELECT state_id, state_data FROM device.state WHERE state_sync = 1;
        INSERT OR REPLACE INTO level_state SELECT level_state_id, level_state_data FROM device.level_state
            WHERE level_state_sync = 1;" || { echo "cannot read the server's rows"; return; }
    local differs
    local device=$data/DB/game.db
    differs=$(diff <(row_figures "$scratch"; row_ids "$scratch") <(row_figures "$device"; row_ids "$device") |
        grep '^[<>]' | tr '\n' ';')
    [[ -n $differs ]] && echo "not the server's player $player (< server, > device): $differs"
}

# The player's own figures in a database with the state and level_state tables.
row_figures() {
    sqlite3 "$1" "
        SELECT 'balance ' || json_extract(value, '\$.key') || '=' || json_extract(value, '\$.value')
            FROM state, json_each(state_data, '\$.currencies') WHERE state_id = 'currencyState' AND json_valid(state_data);
        SELECT 'item ' || json_extract(value, '\$.itemConfigId') || '=' || json_extract(value, '\$.quantity')
            || iif(json_extract(value, '\$.inUse'), ' in use', '')
            FROM state, json_each(state_data, '\$.items') WHERE state_id = 'inventoryState' AND json_valid(state_data);
        SELECT 'progress ' || json_extract(value, '\$.key') || '=' || json_extract(value, '\$.value')
            FROM state, json_each(state_data, '\$.progress') WHERE state_id = 'progressState' AND json_valid(state_data);
        SELECT 'maxLevel=' || ifnull(json_extract(state_data, '\$.maxLevel'), 0) FROM state
            WHERE state_id = 'progressState' AND json_valid(state_data);
        SELECT 'fame=' || json_extract(state_data, '\$.famePoints') || ' level ' || json_extract(state_data, '\$.fameLevel')
            FROM state WHERE state_id = 'playerState' AND json_valid(state_data);
        SELECT 'level ' || level_state_id || ' status=' || json_extract(level_state_data, '\$.status') || ' stars='
            || ifnull((SELECT json_extract(value, '\$.value') FROM json_each(level_state_data, '\$.progress')
                WHERE json_extract(value, '\$.key') = 'OBJECTIVE_STARS'), 0) FROM level_state
            WHERE json_valid(level_state_data);
        SELECT 'reward ' || json_extract(value, '\$.rewardConfigId') || '=' || json_extract(value, '\$.rewardItemConfigId')
            FROM state, json_each(state_data, '\$.rewards') WHERE state_id = 'rewardState' AND json_valid(state_data);
        " 2>&1 | sort
}

# Which rows of the two tables hold something.
row_ids() {
    sqlite3 "$1" "
        SELECT 'row state ' || state_id FROM state WHERE ifnull(state_data, '') NOT IN ('', '{}');
        SELECT 'row level_state ' || level_state_id FROM level_state;" 2>&1 | sort
}

figures() {
    local data=$1
    row_figures "$data/DB/game.db"
    sqlite3 "$data/DB/game.db" "
        SELECT 'sync ' || sync_info_key || '=' || sync_info_value FROM sync_info
            WHERE sync_info_key IN ('playerId', 'purchases');" 2>&1 | sort
    # The billing's own list of purchases may name one twice, and is read as a set.
    jq -r '"preference playerId=\(.playerId // "")",
        "preference purchases=\(.OVRABillingIAPs // "" | split(";") | unique | join(";"))",
        (to_entries[] | select(.key | startswith("TestStore.")) | "preference \(.key)=\(.value)")' \
        "$data/preferences.json" 2>/dev/null
    [[ -f $data/test_store.json ]] && jq -c '"store=\(.)"' -r "$data/test_store.json"
}

# The options of a flow's plays: its own, and the server beside its folder when it has one. PRELOAD goes to the
# game alone.
play() {
    local flow=$1 data=$2
    shift 2
    local game=(env ${PRELOAD:+LD_PRELOAD=$PRELOAD} "$drive" --data-dir "$data")
    [[ ${options[$flow]:-} == *--seed* ]] || game+=(--seed 1)
    # shellcheck disable=SC2086
    if [[ -d $data.server ]]; then
        with_server "$data.server" bash -c '"$@" --server $SERVER' _ "${game[@]}" ${options[$flow]:-} "$@"
    else
        "${game[@]}" ${options[$flow]:-} "$@"
    fi
}

# Starts the game on a save and takes it to the map, which is what a player does after a kill.
restart() {
    local flow=$1 data=$2
    printf 'wait-scene Map\nstep %s\n' "${settle[$flow]:-120}" >"$data.restart.drive"
    play "$flow" "$data" "$data.restart.drive" >"$data.restart.log" 2>&1
}

# One kill point: a copy of the start, the action killed before its Nth change, the checks.
try_point() {
    local flow=$1 point=$2
    local folder=$work/$flow data=$work/$flow/points/$point
    copy "$folder/start" "$data"
    if [[ $victim == server ]]; then
        SERVER_PRELOAD=$shim SERVER_KILL_AT=$point play "$flow" "$data" "$folder/action.drive" >"$data.action.log" 2>&1
    else
        KILL_POINT_FOLDER=$data KILL_POINT_AT=$point PRELOAD=$shim play "$flow" "$data" "$folder/action.drive" \
            >"$data.action.log" 2>&1
    fi
    local status=$? problem=
    if ((status != 137)); then
        ((status == 0)) || problem="the action failed by itself ($status)"
    fi
    local whole
    whole=$(sqlite3 "$data/DB/game.db" 'PRAGMA integrity_check' 2>&1)
    [[ -z $problem && $whole != ok ]] && problem="the database is not whole: $whole"
    if [[ -z $problem ]] && ! restart "$flow" "$data"; then
        problem="the game does not start again: $(tail -1 "$data.restart.log")"
    fi
    if [[ -z $problem ]]; then
        figures "$data" >"$data.figures"
        if ! cmp -s "$data.figures" "$folder/before" && ! cmp -s "$data.figures" "$folder/after" &&
            ! cmp -s "$data.figures" "$folder/midway"; then
            problem="neither before nor after: $(diff "$folder/before" "$data.figures" | grep '^[<>]' | tr '\n' ';')"
        fi
    fi
    if [[ -z $problem && -n ${check[$flow]:-} ]] && cmp -s "$data.figures" "$folder/after"; then
        problem=$(${check[$flow]} "$data" "$folder/start.server")
    fi
    if [[ -n $problem ]]; then
        echo "broken $flow $point: $problem"
    else
        rm -rf "$data" "$data".*
        echo "fine $flow $point"
    fi
}
# A save and the server's folder beside it, when it has one.
copy() {
    rm -rf "$2" "$2.server"
    cp -r "$1" "$2" || return 1
    [[ ! -d $1.server ]] || copy_present "$1.server" "$2.server"
}

# Copies what a folder holds, but for what has gone by the time it would be copied. The checks of other kill points
# read the server's folder of the start meanwhile, and SQLite makes the database's -shm and -wal beside it as each
# check opens it, and removes them as it closes it: both hold nothing then, since nobody writes there.
copy_present() (
    shopt -s dotglob nullglob
    mkdir -p "$2" || exit 1
    for entry in "$1"/*; do
        cp -r "$entry" "$2/" 2>/dev/null || [[ ! -e $entry ]] || cp -r "$entry" "$2/" || exit 1
    done
)

export -f sqlite3 try_point play restart with_server figures row_figures row_ids same_as_server copy copy_present
export work drive shim build victim

prepare() {
    local flow=$1 folder=$work/$1
    local saves=$work/saves/${start[$flow]}
    if [[ ! -d $saves ]]; then
        rm -rf "$saves.part" "$saves.part.server"
        mkdir -p "$saves.part" && "saves_${start[$flow]}" "$saves.part" || { echo "cannot make the ${start[$flow]} save"; return 1; }
        copy "$saves.part" "$saves"
    fi
    rm -rf "$folder" && mkdir -p "$folder/points"
    copy "$saves" "$folder/start"
    printf '%s\n' "${action[$flow]}" >"$folder/action.drive"

    copy "$folder/start" "$folder/before.data"
    restart "$flow" "$folder/before.data" || { echo "$flow: the start does not play"; return 1; }
    figures "$folder/before.data" >"$folder/before"

    copy "$folder/start" "$folder/after.data"
    if [[ $victim == server ]]; then
        SERVER_PRELOAD=$shim SERVER_KILL_COUNT=$folder/count play "$flow" "$folder/after.data" "$folder/action.drive"
    else
        KILL_POINT_FOLDER=$folder/after.data KILL_POINT_COUNT=$folder/count PRELOAD=$shim \
            play "$flow" "$folder/after.data" "$folder/action.drive"
    fi >"$folder/after.log" 2>&1 ||
        { echo "$flow: the action does not play: $(tail -1 "$folder/after.log")"; return 1; }
    restart "$flow" "$folder/after.data" || { echo "$flow: the game does not start after the action"; return 1; }
    figures "$folder/after.data" >"$folder/after"
    if [[ -n ${check[$flow]:-} ]]; then
        local problem
        problem=$(${check[$flow]} "$folder/after.data" "$folder/start.server")
        [[ -z $problem ]] || { echo "$flow: the action itself leaves $problem"; return 1; }
    fi
    # An action of two saves, which a player may leave between the two, may also leave what its first part saves.
    if [[ -n ${midway[$flow]:-} ]]; then
        printf '%s\n' "${midway[$flow]}" >"$folder/midway.drive"
        copy "$folder/start" "$folder/midway.data"
        play "$flow" "$folder/midway.data" "$folder/midway.drive" >"$folder/midway.log" 2>&1 &&
            restart "$flow" "$folder/midway.data" || { echo "$flow: its first part does not play"; return 1; }
        figures "$folder/midway.data" >"$folder/midway"
    fi
    if cmp -s "$folder/before" "$folder/after"; then
        echo "$flow: note, the action changes none of the figures"
    fi
}

status=0
for flow in "${flows[@]}"; do
    [[ -n ${action[$flow]:-} ]] || { echo "no flow $flow"; exit 2; }
    if [[ $victim == server && ${start[$flow]} != switch ]]; then
        echo "$flow: no server to kill"
        continue
    fi
    prepare "$flow" || { status=1; continue; }
    count=$(cat "$work/$flow/count")
    # The points of a flow, in its plays' own options, for the jobs to share.
    seq 1 "$stride" "$count" | OPTIONS=${options[$flow]:-} SETTLE=${settle[$flow]:-120} CHECK=${check[$flow]:-} \
        xargs -P "$jobs" -I{} bash -c 'declare -A options=(['"$flow"']="$OPTIONS") settle=(['"$flow"']="$SETTLE")
            check=(['"$flow"']="$CHECK"); try_point '"$flow"' {}' \
        >"$work/$flow/results"
    tried=$(wc -l <"$work/$flow/results")
    broken=$(grep -c '^broken' "$work/$flow/results")
    echo "$flow: $count kill points of the $victim, $tried tried, $broken broken"
    grep '^broken' "$work/$flow/results" | sort -k3n | head -20
    ((broken == 0)) || status=1
done
exit $status
