#!/bin/bash
# Plays a new player through the first three levels, into a folder of saves that the bad-input tests copy and spoil.
set -euo pipefail
build=$1
saves=$2
rm -rf "$saves"
"$build/glitzway-drive" --data-dir "$saves" - >/dev/null <<'SCRIPT'
campaign 3
step 60
SCRIPT
