#!/bin/bash
# Every file that a power-up takes, as docs/adding-content.md lists them, is one that the content build refuses to go
# without: on copies of the real content, each spoiled for the magnet in one place, the scenes' and the database's
# steps stop at the file that lacks it. The unspoiled copy builds.
#
#   powerup_files_test.sh BUILD SOURCE
set -u
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds a copy of the content that `spoil` has changed, on the package that the build made, and prints what it says.
try() {
    local spoil=$1
    rm -rf "$work/content" "$work/package" "$work"/*.record
    cp -r "$source/content" "$work/content"
    cp -r "$build/package" "$work/package"
    (cd "$work/content" && eval "$spoil") || { echo "cannot spoil: $spoil"; return 2; }
    for step in scenes database; do
        "$build/tools/content/build-$step" "$work/content" "$work/package" "$work/$step.record" 2>&1 || return 1
    done
}

# What is spoiled, and the start of what the build must say, after the path of the content.
cases=(
    'rm templates/Pickups/POW_Magnet.yaml'
    "database/game_config.yaml:2: the MAGNET's pickup has no template Pickups/POW_Magnet"

    'rm templates/UnlockPrefabs/upgrade.magnet_Unlock.yaml'
    "database/item_group_config/upgrades.yaml:1: the MAGNET's chain has no reveal template UnlockPrefabs/upgrade.magnet_Unlock"

    'sed -i "/chain: magnet,/d" params/upgrades.yaml'
    "database/game_config.yaml:2: the MAGNET needs an upgrade chain of category MAGNET"

    'sed -i "s/MAGNET: {pickup: POW_Magnet, powerup: MAGNET}/MAGNET: {pickup: POW_Mag, powerup: MAGNET}/" database/level_config/_Level.yaml'
    "POW_Mag is no power-up's pickup"

    'sed -i "/^    MAGNET: /d" database/fan_bonus_config.yaml'
    "a tip is missing for MAGNET"

    'sed -i "s/Doubler, Magnet, Shoes/Doubler, Shoes/" templates/Briefing/StartLevelScreen.yaml'
    "StartLevelScreen.yaml:22: ObjectivePowerupIcons has \"Icons/Shoes\" where the MAGNET's icon Icons/Magnet goes"

    'sed -i "s/\[Icons\/Coin, Icons\/Magnet,/[Icons\/Coin, Icons\/Coin,/" templates/Shop/Shop.yaml'
    "the shop's picture Magnet (number 2) must be Icons/Magnet, the MAGNET's icon"

    'sed -i "/^  magnetIcon: /d" templates/Hud/LevelUI.yaml'
    "magnetIcon, the MAGNET's icon Icons/Magnet, is missing from LevelUI"

    'sed -i "/powerMagnet: /d" templates/Hud/LevelUI.yaml'
    "powerMagnet, the MAGNET's icon Icons/Magnet, is missing from ObjectiveProgressBar's icons"

    'sed -i "s/params: {powerups: 6}/params: {powerups: 5}/" templates/Hud/LevelUI.yaml'
    "LevelUI has 5 inactiveBars, where each of the 6 power-ups needs one"
)

failed=0
if ! said=$(try true); then
    echo "the unspoiled copy does not build:"
    echo "$said"
    exit 1
fi
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    spoil=${cases[i]} expected=${cases[i + 1]}
    said=$(try "$spoil")
    status=$?
    if ((status == 0)) || ! grep -qF -- "$expected" <<<"$said"; then
        echo "after '$spoil' the build ended with $status and said, where it must refuse with \"$expected\":"
        echo "$said" | sed "s|$work/content/||" | head -5
        failed=1
    fi
done
exit $failed
