#!/bin/bash
# Whatever keeps the game from starting ends it with one clear line and a failing status.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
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
fails_with "no display" "$build/glitzway"
fails_with "no display" env DISPLAY=:4321 "$build/glitzway"
fails_with "cannot write to the data folder" "$build/glitzway" --data-dir "$work/bad.drive/saves"

cp "$build/glitzway" "$work"
fails_with "cannot read the content" "$work/glitzway"
exit $status
