#!/bin/bash
# Adds a seventh power-up, the Jetpack, to a copy of the project by the steps of docs/adding-content.md ("A power-up"),
# and makes the fifth level one that asks for it. The new files lie beside this script under content/; each other
# file gets one line changed or added. A line that is not where the step expects it stops the script.
#
#   add_jetpack.sh PROJECT
set -eu
project=$1
here=$(cd "$(dirname "$0")" && pwd)
cd "$project"

# Replaces the first match of a Perl expression in a file, and fails when there is none.
edit() {
    local file=$1 from=$2 to=$3
    FROM=$from TO=$to perl -0pi -e '
        sub Expand { my ($to, $one) = ($ENV{TO}, $_[0] // ""); $to =~ s/\$1/$one/g; $to =~ s/\\n/\n/g; $to }
        BEGIN { $found = 0 }
        $found += s{$ENV{FROM}}{Expand($1)}e;
        END { exit !$found }' "$file" ||
        { echo "$file: no match for $from" >&2; exit 1; }
}

# 1. The code that the compiler holds to the row.
edit src/runner/powerups/powerup_type.h '(MAGNET, SHOES)' '$1, JETPACK'
edit src/runner/powerups/powerup_type.h '("MAGNET", "SHOES")' '$1, "JETPACK"'
edit src/runner/powerups/powerup_kinds.h '("powerupCoinRocket"},\n)' \
    '$1    {PowerupType::JETPACK, "Jetpack", "POW_Jetpack", "Jetpack", "Jetpack", "JETPACK", "jetpackIcon", "powerJetpack",\n     "powerupCoinJetpack"},\n'
edit src/runner/track/powerup_table.cpp '(PowerupType::FAME_BOOST)\}' '$1, PowerupType::JETPACK}'
edit src/screens/shop/look_mapper.h '(        FameBooster)\n' '$1,\n        Jetpack\n'
edit src/screens/shop/look_mapper.h '("FameBooster")\}' '$1, "Jetpack"}'
# 2. What it does: nothing yet, but the player knows it.
edit src/runner/player/player_powerups.cpp '(        case PowerupType::DOUBLE_STARS: return;\n)' \
    '$1        case PowerupType::JETPACK: return;\n'

# 3. The content that the build checks against the row.
cp -r "$here/content/." content/
edit content/templates/Briefing/StartLevelScreen.yaml '(powerupIcons: \[.*?)\]' '$1, Jetpack]'
edit content/templates/Shop/Shop.yaml '(Icons/FameBoost)\]' '$1, Icons/Jetpack]'
edit content/params/upgrades.yaml '(  - \{chain: fame, .*\n)' \
    '$1  - {chain: jetpack, name: Jetpack, category: JETPACK, icon: Jetpack, after: 4, seconds: 8, step: 3, blurb: Fly over the traffic}\n'
edit content/database/level_config/_Level.yaml '(    FAME_BOOSTER: \{pickup: POW_Fame, powerup: FAME_BOOST\}\n)' \
    '$1    JETPACK: {pickup: POW_Jetpack, powerup: JETPACK}\n'
edit content/database/fan_bonus_config.yaml '(    SHOES: .*\n)' '$1    JETPACK: Jetpack! Up and over the lot.\n'
edit content/templates/Hud/LevelUI.yaml 'params: \{powerups: 6\}' 'params: {powerups: 7}'
edit content/templates/Hud/LevelUI.yaml '(  carIcon: Icons/FameBoost\n)' '$1  jetpackIcon: Icons/Jetpack\n'
edit content/templates/Hud/LevelUI.yaml '(        powerStarDouble: Icons/Doubler\n)' '$1        powerJetpack: Icons/Jetpack\n'
edit content/templates/Hud/LevelUI.yaml '(        powerupCoinStarDouble: Icons/Doubler\n)' '$1        powerupCoinJetpack: Icons/Jetpack\n'

# A level that asks for it (docs/adding-content.md, "A level"): the first one after its chain opens.
edit content/database/level_config.yaml '\{name: Long take, feat: DURATION, stars: \[30, 60, 90\]' \
    '{name: Long take, feat: USE_POWERUP, stars: [1, 2, 3], powerup: JETPACK'
