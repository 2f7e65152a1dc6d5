#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "runner/powerups/powerup_type.h"

namespace glitzway::runner {

/// One power-up as every part of the game knows it.
struct PowerupKind {
    PowerupType type;
    /// What the player reads: in the shop, the run's tips, the objectives and the result.
    std::string_view name;
    /// Its pickup's template below "Pickups/", which the levels' chances and the segments' markers name.
    std::string_view pickup;
    /// Its picture below "Icons/": in the briefing, on its bar in the run, on the objective bar and in the shop.
    std::string_view icon;
    /// The shop's name of that picture (a `LookMapper::ImageType`), which its upgrade chain's "icon" gives; empty for a
    /// power-up that no chain sells.
    std::string_view look;
    /// The item category of its upgrade chain; empty for one that no chain unlocks, which is always on the track.
    std::string_view category;
    /// The field of the run's HUD (`LevelUI`) that holds its icon for its bar; empty for one whose bar keeps the
    /// picture that it showed last, as the bubble's does.
    std::string_view barIcon;
    /// The fields of the objective bar's pictures that hold its icon: for an objective to use it, and for one to
    /// collect coins while it runs.
    std::string_view useObjectiveIcon, coinsObjectiveIcon;
};

/// Every power-up, one row each, in the order of `PowerupType` after `NONE`. The game's own lists are made from it,
/// and the content builder refuses content whose lists of power-ups leave one out or stray from it: the briefing's
/// icons, the shop's pictures and upgrade chains, the levels' pickups, the run's tips (keyed by the type's name), the
/// run's power-up bars and their pictures, and the objective bar's pictures.
inline constexpr PowerupKind kPowerupKinds[] = {
    {PowerupType::BUBBLE, "Bubble", "POW_Candy", "Bubble", "", "", "", "powerBubblegum", "powerupCoinBubblegum"},
    {PowerupType::FAME_BOOST, "Fame boost", "POW_Fame", "FameBoost", "FameBooster", "FAME_BOOSTER", "carIcon",
     "powerFame", "powerupCoinFame"},
    {PowerupType::SUPER_COSTUME, "Super costume", "POW_Super", "Costume", "Vezedirod", "VEZEDIROD", "costumeIcon",
     "powerCostume", "powerupCoinCostume"},
    {PowerupType::DOUBLE_STARS, "Coin multiplier", "POW_Double", "Doubler", "DoubleCoin", "DOUBLE_COINS", "doubleIcon",
     "powerStarDouble", "powerupCoinStarDouble"},
    {PowerupType::MAGNET, "Magnet", "POW_Magnet", "Magnet", "Magnet", "MAGNET", "magnetIcon", "powerMagnet",
     "powerupCoinMagnet"},
    {PowerupType::SHOES, "Shoes", "POW_Shoes", "Shoes", "BouncyShoes", "BOUNCY_SHOES", "shoesIcon", "powerRocket",
     "powerupCoinRocket"},
};

/// The table follows the type's values, so that a type's row is found by its value.
inline constexpr bool kKindsFollowTheirTypes = [] {
    for (std::size_t i = 0; i < std::size(kPowerupKinds); ++i) {
        if (static_cast<std::size_t>(kPowerupKinds[i].type) != i + 1) return false;
    }
    return true;
}();
static_assert(kKindsFollowTheirTypes, "kPowerupKinds lists the power-ups in the order of PowerupType, from BUBBLE");

/// The row of a type; null for `NONE` and for any value that is no power-up.
constexpr const PowerupKind* KindOf(PowerupType type) {
    const auto index = static_cast<std::size_t>(type);
    return index >= 1 && index <= std::size(kPowerupKinds) ? &kPowerupKinds[index - 1] : nullptr;
}

/// The row of the power-up whose upgrade chain has that item category; null for any other category.
constexpr const PowerupKind* KindOfCategory(std::string_view category) {
    if (category.empty()) return nullptr;
    const auto* kind = std::ranges::find(kPowerupKinds, category, &PowerupKind::category);
    return kind == std::end(kPowerupKinds) ? nullptr : kind;
}

/// The row of the power-up that a pickup template gives; null for any other template.
constexpr const PowerupKind* KindOfPickup(std::string_view pickup) {
    const auto* kind = std::ranges::find(kPowerupKinds, pickup, &PowerupKind::pickup);
    return kind == std::end(kPowerupKinds) ? nullptr : kind;
}

}  // namespace glitzway::runner
