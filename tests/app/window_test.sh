#!/bin/bash
# The real program opens its window with no sound device, at 540x960 on a screen of 1024 lines where that fits, takes
# input, and ends well on SIGTERM. A size larger than the screen is shrunk to fit it, keeping its shape.
set -eu
build=$1
if [[ ${2:-} != inside ]]; then
    # On an abstract socket alone, which leaves no /tmp/.X11-unix behind.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten unix' bash "$0" "$build" inside
fi

export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=none
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# Within 1280x1024, with the room that a title bar takes, and of the shape 2:3 to a pixel.
"$build/glitzway" --size 2000x3000 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Glitzway$')
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
echo "--size 2000x3000 opened ${width}x$height"
((width <= 1280 && height <= 1024 && height >= 900 && width * 3 - height * 2 <= 2 && height * 2 - width * 3 <= 2))
kill -TERM $game
wait $game

"$build/glitzway" &
game=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Glitzway$')
xdotool getwindowgeometry "$window" | grep 540x960
xdotool mousemove --window "$window" 270 480 click 1 key Left windowsize "$window" 900 600 sleep 1

kill -TERM $game
wait $game
if grep -F '[exception]' "$XDG_DATA_HOME/glitzway/glitzway.log"; then exit 1; fi
grep -F 'no sound device' "$XDG_DATA_HOME/glitzway/glitzway.log"
