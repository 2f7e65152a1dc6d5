#!/bin/bash
# Without a GPU, the real program draws each frame of its first screen straight into its window: no framebuffer of
# its own, no copy, no read-back and no wait, each of which makes the software driver rasterize part of a frame and
# wake its threads once more.
set -eu
build=$1 preload=$2
if [[ ${3:-} != inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten unix' bash "$0" "$build" "$preload" inside
fi

export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=none
export FRAME_CALLS_FILE=$XDG_DATA_HOME/calls FRAME_CALLS_FROM=30
# A sanitized build wants its runtime loaded first.
sanitizer=$(ldd "$build/glitzway" | awk '/libasan/ { print $3 }')
LD_PRELOAD=${sanitizer:+$sanitizer:}$preload "$build/glitzway" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

timeout 60 xdotool search --sync --onlyvisible --name '^Glitzway$' >/dev/null
sleep 4
kill -TERM $game
wait $game

cat "$FRAME_CALLS_FILE"
grep -Eq '^frames=[1-9][0-9]+$' "$FRAME_CALLS_FILE"
for call in own_framebuffer copy read_back wait; do grep -qx "$call=0" "$FRAME_CALLS_FILE"; done
