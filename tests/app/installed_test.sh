#!/bin/bash
# An installed game starts from any folder through its command, finds its content, and comes with a desktop entry
# that names that command and an icon. The install names each of them.
set -eu
build=$1
if [[ ${2:-} != inside ]]; then
    # On an abstract socket alone, which leaves no /tmp/.X11-unix behind.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1100x24 -nolisten unix' bash "$0" "$build" inside
fi

prefix=$(mktemp -d)
export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=none
trap 'kill -KILL ${game:-0} 2>/dev/null || true; rm -rf "$prefix" "$XDG_DATA_HOME"' EXIT
said=$(cmake --install "$build" --prefix "$prefix")
# A handful of lines that name what a user gets, the content as one folder.
(($(wc -l <<<"$said") <= 8)) || { echo "the install says too much:"; head -20 <<<"$said"; exit 1; }
for made in "$prefix/bin/glitzway" "$prefix/lib/glitzway/package/" "$prefix/share/applications/glitzway.desktop"; do
    grep -qF "Installing: $made" <<<"$said" || { echo "the install does not name $made:"; echo "$said"; exit 1; }
done

entry=$prefix/share/applications/glitzway.desktop
grep -Fx "Exec=\"$prefix/bin/glitzway\"" "$entry"
grep -Fx 'Icon=glitzway' "$entry"
test -s "$prefix/share/icons/hicolor/scalable/apps/glitzway.svg"

cd /
"$prefix/bin/glitzway" &
game=$!
log=$XDG_DATA_HOME/glitzway/glitzway.log
# The map's first view is the proof that the content was found and read. A game that ends before it fails at once.
for _ in $(seq 300); do
    grep -qF MapPlayerView "$log" 2>/dev/null && break
    kill -0 $game
    sleep 0.2
done
grep -qF MapPlayerView "$log"
xdotool search --onlyvisible --name '^Glitzway$' >/dev/null
kill -TERM $game
wait $game
if grep -F '[exception]' "$log"; then exit 1; fi
