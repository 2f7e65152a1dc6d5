# The content build's refusals of spoiled copies, for the tests that source this file. `Refusals BUILD CONTENT` builds
# copies of CONTENT on the package and content tools of BUILD: first as it is, which must build, then once for each
# pair of the array `cases`, spoiled by the first (a command run in the copy), where the sprites', the scenes' or the
# database's step must stop saying the second (the start of its message, after the path of the content). It prints
# what went otherwise, and fails when anything did. It works in the folder `$work`, which the caller makes and removes.

# Builds a copy of the content that `spoil` has changed, and prints what the build says.
BuildSpoiled() {
    local build=$1 content=$2 spoil=$3
    rm -rf "$work/content" "$work/package" "$work"/*.record
    cp -r "$content" "$work/content"
    cp -r "$build/package" "$work/package"
    # With the record of what it made, the sprites' step redoes only what the spoiling touched.
    cp "$build/tools/content/sprites.record" "$work/"
    (cd "$work/content" && eval "$spoil") || { echo "cannot spoil: $spoil"; return 2; }
    for step in sprites scenes database; do
        "$build/tools/content/build-$step" "$work/content" "$work/package" "$work/$step.record" 2>&1 || return 1
    done
}

Refusals() {
    local build=$1 content=$2 failed=0 i said status
    if ! said=$(BuildSpoiled "$build" "$content" true); then
        echo "the unspoiled copy does not build:"
        echo "$said"
        return 1
    fi
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
        local spoil=${cases[i]} expected=${cases[i + 1]}
        said=$(BuildSpoiled "$build" "$content" "$spoil")
        status=$?
        if ((status == 0)) || ! grep -qF -- "$expected" <<<"$said"; then
            echo "after '$spoil' the build ended with $status and said, where it must refuse with \"$expected\":"
            echo "$said" | sed "s|$work/content/||" | head -5
            failed=1
        fi
    done
    rm -rf "$work/content" "$work/package" "$work"/*.record
    return $failed
}
