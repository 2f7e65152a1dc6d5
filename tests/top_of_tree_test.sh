#!/bin/bash
# The top of the tree holds what a newcomer needs first and the folders below; anything else there (a screenshot that a
# script left, a scratch file) is named, so that it is moved or listed here rather than committed by mistake.
set -eu
cd "$1"
# compile_commands.json and CMakeUserPresets.json are a developer's own, and ignored by git.
expected=(CMakeLists.txt CMakePresets.json CMakeUserPresets.json README.md build check cmake compile_commands.json content
    docs packages.txt play src tests tools)

unexpected=0
for entry in *; do
    [[ " ${expected[*]} " == *" $entry "* ]] && continue
    echo "$entry lies at the top of the tree, which holds only ${expected[*]}"
    unexpected=1
done
exit $unexpected
