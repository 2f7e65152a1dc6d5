#!/bin/bash
# Every file that a power-up takes, as docs/adding-content.md lists them, is one that the content build refuses to go
# without: on copies of the real content, each spoiled for the magnet in one place, the content build stops at the
# file that lacks it. The unspoiled copy builds. tests/content/seventh_powerup_test.sh does the same for a power-up
# added by the docs' steps.
#
#   powerup_files_test.sh BUILD SOURCE
set -u
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/refusals.sh"

# What is spoiled, and the start of what the build must say, after the path of the content.
cases=(
    'rm templates/Pickups/POW_Magnet.yaml'
    "database/game_config.yaml:2: the MAGNET's pickup has no template Pickups/POW_Magnet"

    'rm sprites/Icons/Magnet.svg'
    "templates/Hud/LevelUI.yaml:23: there is no Sprite 'Icons/Magnet'"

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

Refusals "$build" "$source/content"
