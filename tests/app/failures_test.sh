#!/bin/bash
# Whatever keeps the game from starting ends it with one clear line and a failing status.
set -u
# Mounting the small disk below needs CAP_SYS_ADMIN: root has it, and anyone else runs this as root of a user and mount
# namespace of its own, where the kernel allows one.
may_mount() { (($(awk '/^CapEff:/ { print "0x" $2 }' /proc/self/status) >> 21 & 1)); }
if ! may_mount && unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount bash "$0" "$@"
fi
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/home
status=0

fails_with() {
    local wanted=$1 said code
    shift
    said=$("$@" 2>&1 >/dev/null)
    code=$?
    if [[ $code != 1 || $said != *"$wanted"* || $said == *$'\n'* ]]; then
        echo "FAILED: '${*}' ended with $code, saying: $said"
        status=1
    fi
}

echo 'jump' > "$work/bad.drive"
fails_with "bad.drive:1: jump: unknown command" "$build/glitzway-drive" "$work/bad.drive"
fails_with "cannot read" "$build/glitzway-drive" "$work/missing.drive"
fails_with "is not a date" "$build/glitzway-drive" --now soon -
[[ -e $work/home ]] && echo "FAILED: the drive tool used the player's folder" && status=1

fails_with "--turbo" "$build/glitzway" --turbo
fails_with "not a portrait size" "$build/glitzway" --size 960x540
fails_with "'toaster' is not" "$build/glitzway" --platform toaster
fails_with "requires --dev" "$build/glitzway" --scene Map
fails_with "no scene 'Moon'" "$build/glitzway" --dev --scene Moon
# A start that cannot open its window leaves the last game's log as it was.
mkdir -p "$work/home/glitzway"
echo "the last game" >"$work/home/glitzway/glitzway.log"
fails_with "no display" "$build/glitzway"
[[ $(cat "$work/home/glitzway/glitzway.log") == "the last game" ]] ||
    { echo "FAILED: a start with no display replaced the last log: $(cat "$work/home/glitzway/glitzway.log")"; status=1; }
fails_with "no display" env DISPLAY=:4321 "$build/glitzway"

# A start whose saves cannot be opened, for a data folder that cannot be written or for what lies where the save
# belongs, shows why in the dialog that a full disk shows, says it in one line on stderr, and changes nothing.
printf 'step 120\ntexts\ntap Close\nstep 10\n' >"$work/close.drive"
unwritable="cannot start: Your progress can't be saved: its folder can't be written to. The data folder"
in_the_way="cannot start: Your saved game can't be opened where it belongs."
refused=$work/refused
refuses() {
    local folder=$1 wanted=$2 reason=$3 before screen
    before=$(find "$refused" -printf '%p %y %s %T@ %l\n' | sort)
    fails_with "$wanted" "$build/glitzway-drive" --data-dir "$refused/$folder" "$work/close.drive"
    screen=$("$build/glitzway-drive" --data-dir "$refused/$folder" "$work/close.drive" 2>/dev/null)
    [[ $screen == *"Can't start"*"$reason"* ]] ||
        { echo "FAILED: the start on $folder did not show why on screen: $screen"; status=1; }
    [[ $(find "$refused" -printf '%p %y %s %T@ %l\n' | sort) == "$before" ]] ||
        { echo "FAILED: a start refused on $folder changed the folder"; status=1; }
}
mkdir -p "$refused"/{db-file,db-fifo,db-nowhere,save-nowhere}/DB "$refused/locked"
touch "$refused/a-file"
ln -s loop "$refused/loop"
rmdir "$refused/db-file/DB" "$refused/db-fifo/DB" "$refused/db-nowhere/DB"
touch "$refused/db-file/DB"
mkfifo "$refused/db-fifo/DB"
ln -s ../gone "$refused/db-nowhere/DB"
ln -s /mnt/unmounted/game.db "$refused/save-nowhere/DB/game.db"
refuses a-file/saves "$unwritable $refused/a-file/saves cannot be written to: Not a directory." "Not a directory"
refuses loop "$unwritable $refused/loop cannot be written to: Too many levels of symbolic links." "symbolic links"
refuses db-file "$in_the_way Where its folder $refused/db-file/DB belongs there is a file." "there is a file"
refuses db-fifo "$in_the_way Where its folder $refused/db-fifo/DB belongs there is a FIFO." "there is a FIFO"
refuses db-nowhere "$in_the_way Where its folder $refused/db-nowhere/DB belongs there is a link to ../gone, which leads nowhere." \
    "which leads nowhere"
refuses save-nowhere "$in_the_way $refused/save-nowhere/DB/game.db is a link to /mnt/unmounted/game.db, which leads nowhere." \
    "/mnt/unmounted/game.db"
chmod 0500 "$refused/locked"
if touch "$refused/locked/probe" 2>/dev/null; then
    rm "$refused/locked/probe"
    echo "SKIPPED: a data folder without write permission: this test runs as root (uid $(id -u) here, perhaps root" \
        "of a user namespace of its own), which writes whatever the permissions say"
else
    refuses locked "$unwritable $refused/locked cannot be written to: Permission denied." "Permission denied"
fi
chmod 0700 "$refused/locked"

cp "$build/glitzway" "$work"
fails_with "cannot read the content" "$work/glitzway"

# A first launch on a full disk says so on screen and on stderr, leaves nothing half-written, and starts normally once
# there is room.
disk=$work/disk
mkdir "$disk"
if ! may_mount; then
    echo "SKIPPED: a first launch on a full disk: mounting a small tmpfs needs CAP_SYS_ADMIN, which this test has" \
        "neither as root nor as root of a user namespace of its own ($(unshare --user true 2>&1))"
elif mount -t tmpfs -o size=2m tmpfs "$disk" 2>"$work/mount.txt"; then
    trap 'umount -l "$disk"; rm -rf "$work"' EXIT
    fails_with "cannot start: Your progress can't be saved: the disk is full." "$build/glitzway-drive" --data-dir "$disk/saves" \
        "$work/close.drive"
    "$build/glitzway-drive" --data-dir "$disk/saves" "$work/close.drive" 2>/dev/null | grep -q "Free some space" ||
        { echo "FAILED: a failed first launch did not tell the player on screen"; status=1; }
    leftovers=$(find "$disk" -name '*.new')
    [[ -n $leftovers ]] && echo "FAILED: a failed first launch left $leftovers" && status=1
    # A first launch that got further may leave a database with nothing in it, which is no save: the next start on
    # the full disk refuses too, and the one with room sets up afresh without a word, keeping nothing aside.
    : >"$disk/saves/DB/game.db"
    fails_with "cannot start: Your progress can't be saved: the disk is full." "$build/glitzway-drive" --data-dir "$disk/saves" \
        "$work/close.drive"
    mount -t tmpfs -o remount,size=64m tmpfs "$disk"
    printf 'wait-scene Map\ndb-check 1 SELECT count(*) FROM db_version\nstep 60\ntexts\n' >"$work/map.drive"
    said=$("$build/glitzway-drive" --data-dir "$disk/saves" "$work/map.drive" 2>&1) ||
        { echo "FAILED: no start once the disk had room: $said"; status=1; }
    [[ $said == *"Your save"* ]] && echo "FAILED: a player who never had a save was told of one: $said" && status=1
    aside=$(find "$disk/saves/DB" -maxdepth 1 -name 'game.db?*')
    [[ -n $aside ]] && echo "FAILED: a player who never had a save had $aside kept aside" && status=1
    # A disk that takes no writes at all refuses a first launch as a folder without permission does.
    mount -t tmpfs -o remount,ro tmpfs "$disk"
    refused=$disk
    refuses fresh "$unwritable $disk/fresh cannot be written to: Read-only file system." "Read-only file system"
else
    echo "FAILED: cannot mount a small tmpfs: $(cat "$work/mount.txt")"
    status=1
fi
exit $status
