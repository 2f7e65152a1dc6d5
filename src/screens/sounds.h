#pragma once

#include <array>

#include "engine/audio/sound_bank.h"

/// The sounds and music that the screens play by name. Buttons sound as their templates say; these are the rest. A
/// name belongs in `kAll` as well, where the content builder finds it.
namespace glitzway::screens::sounds {

using Kind = engine::SoundInCode::Kind;

inline constexpr engine::SoundInCode kPress{"menu_press"};
inline constexpr engine::SoundInCode kBack{"menu_back"};
inline constexpr engine::SoundInCode kCountdown{"pause_countdown"};
inline constexpr engine::SoundInCode kStarReached{"star_reached"};
inline constexpr engine::SoundInCode kThirdStarReached{"3_star_reached"};

inline constexpr engine::SoundInCode kUnlockTap{"character_unlock_tap"};
inline constexpr engine::SoundInCode kCharacterUnlocked{"character_unlocked"};
inline constexpr engine::SoundInCode kSmallReveal{"gift_reveal_small"};
inline constexpr engine::SoundInCode kGiftShown{"gift_menu_start"};
inline constexpr engine::SoundInCode kGiftOpen{"gift_open"};
inline constexpr engine::SoundInCode kBigReveal{"gift_reveal_big"};

inline constexpr engine::SoundInCode kUpgradeStart{"upgrade_bought_start"};
inline constexpr engine::SoundInCode kUpgradeStarFly{"upgrade_bought_star_fly"};
inline constexpr engine::SoundInCode kUpgradeStarHit{"upgrade_bought_star_hit"};

inline constexpr engine::SoundInCode kMusic{"Music", Kind::Playlist};
inline constexpr engine::SoundInCode kMenuMusic{"Menu", Kind::Clip};
inline constexpr engine::SoundInCode kRunMusic{"Game", Kind::Clip};
inline constexpr engine::SoundInCode kRunEnd{"RunEndEnd", Kind::Clip};

inline constexpr std::array kAll{
    kPress,       kBack,      kCountdown, kStarReached, kThirdStarReached, kUnlockTap,      kCharacterUnlocked,
    kSmallReveal, kGiftShown, kGiftOpen,  kBigReveal,   kUpgradeStart,     kUpgradeStarFly, kUpgradeStarHit,
    kMusic,       kMenuMusic, kRunMusic,  kRunEnd,
};

}  // namespace glitzway::screens::sounds
