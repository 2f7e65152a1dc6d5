#!/bin/bash
# Each folder of src/ includes only itself and the folders before it in the list of src/CMakeLists.txt, and standin/
# the engine alone. Prints each include that points the other way.
set -eu
src=$1
read -r -a layers <<<"$(sed -n 's/^set(layers \(.*\))$/\1/p' "$src/CMakeLists.txt")"
((${#layers[@]} > 0))

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

wrong=0
for layer in "${layers[@]}"; do
    [[ -d $src/$layer ]] || continue
    while IFS=: read -r file line included; do
        target=${included%%/*}
        [[ -v rank[$target] ]] || continue
        if [[ $layer == standin ]]; then
            [[ $target == standin || $target == engine ]] && continue
        elif ((rank[$target] <= rank[$layer])); then
            continue
        fi
        echo "${file#"$src"/}:$line: $layer/ includes $target/"
        wrong=1
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"' "$src/$layer" |
             sed -E 's/^([^:]*):([0-9]+):\s*#\s*include\s*"([^"]*)".*/\1:\2:\3/')
done
exit $wrong
