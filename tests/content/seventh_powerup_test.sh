#!/bin/bash
# A seventh power-up added by the steps of docs/adding-content.md alone is one that the game plays: a copy of the
# project gets the Jetpack of jetpack/add_jetpack.sh, builds its content and the drive tool, and there the shop lists
# the Jetpack's upgrade, a level lays its pickup, and taking it tells its tip and shows its bar (jetpack/*.drive). Then
# each content file and line that the docs name for it, taken away from the copy's content, makes the content build
# stop at the file that lacks it.
#
#   seventh_powerup_test.sh SOURCE
set -u
source=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/refusals.sh"

project=$work/project
mkdir "$project"
cp -r "$source"/{CMakeLists.txt,CMakePresets.json,cmake,src,tools,content} "$project/"
bash "$here/jetpack/add_jetpack.sh" "$project" || exit 1

# In its own build/, as the project's release build, so that the compiler cache serves each file the steps left alone.
started=$SECONDS
if ! (cd "$project" && cmake --preset release --log-level=WARNING &&
    cmake --build --preset release --target glitzway-drive) >"$work/build.log" 2>&1; then
    echo "the copy with the Jetpack does not build:"
    tail -20 "$work/build.log"
    exit 1
fi
echo "the copy with the Jetpack built its content and the drive tool in $((SECONDS - started)) s"

"$project/build/glitzway-drive" --data-dir "$work/data" "$here/jetpack/seventh_powerup.drive" || exit 1

# What is taken away, and the start of what the build must say, after the path of the content.
cases=(
    'rm templates/Pickups/POW_Jetpack.yaml'
    "database/game_config.yaml:2: the JETPACK's pickup has no template Pickups/POW_Jetpack"

    'rm sprites/Icons/Jetpack.svg'
    "templates/Hud/LevelUI.yaml:28: there is no Sprite 'Icons/Jetpack'"

    'rm templates/UnlockPrefabs/upgrade.jetpack_Unlock.yaml'
    "database/item_group_config/upgrades.yaml:1: the JETPACK's chain has no reveal template UnlockPrefabs/upgrade.jetpack_Unlock"

    'sed -i "/chain: jetpack,/d" params/upgrades.yaml'
    "database/game_config.yaml:2: the JETPACK needs an upgrade chain of category JETPACK"

    'sed -i "/^    JETPACK: {pickup: POW_Jetpack/d" database/level_config/_Level.yaml'
    "database/level_config/_Level.yaml:91: no field 'JETPACK' in \"\$(chains[category].pickup)\""

    'sed -i "/^    JETPACK: /d" database/fan_bonus_config.yaml'
    "database/fan_bonus_config.yaml:2: a tip is missing for JETPACK"

    'sed -i "s/, Jetpack]/]/" templates/Briefing/StartLevelScreen.yaml'
    "templates/Briefing/StartLevelScreen.yaml:22: ObjectivePowerupIcons lacks the JETPACK's icon Icons/Jetpack"

    'sed -i "s|, Icons/Jetpack]|]|" templates/Shop/Shop.yaml'
    "templates/Shop/Shop.yaml:4: the shop's picture Jetpack (number 24) must be Icons/Jetpack, the JETPACK's icon"

    'sed -i "/^  jetpackIcon: /d" templates/Hud/LevelUI.yaml'
    "templates/Hud/LevelUI.yaml:5: jetpackIcon, the JETPACK's icon Icons/Jetpack, is missing from LevelUI"

    'sed -i "/powerJetpack: /d" templates/Hud/LevelUI.yaml'
    "templates/Hud/LevelUI.yaml:89: powerJetpack, the JETPACK's icon Icons/Jetpack, is missing from ObjectiveProgressBar's icons"

    'sed -i "/powerupCoinJetpack: /d" templates/Hud/LevelUI.yaml'
    "templates/Hud/LevelUI.yaml:89: powerupCoinJetpack, the JETPACK's icon Icons/Jetpack, is missing from ObjectiveProgressBar's icons"

    'sed -i "s/params: {powerups: 7}/params: {powerups: 6}/" templates/Hud/LevelUI.yaml'
    "templates/Hud/LevelUI.yaml:33: LevelUI has 6 inactiveBars, where each of the 7 power-ups needs one"
)
Refusals "$project/build" "$project/content"
