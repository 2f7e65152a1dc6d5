/*
 * Ties the sounds that code plays to the names under which they are looked up. Each constant wraps
 * one name, and a few also state that they are a clip; the array at the end gathers them for code
 * that has to go through the whole set. Being inline, each constant is one object for the whole
 * program, however many sources include it.
 */
#pragma once

#include <array>

#include "engine/audio/sound_bank.h"

/// The sounds and music that a run plays by name. What the runner touches sounds as its interaction says, and an
/// obstacle as its template says; these are the rest. A name belongs in `kAll` as well, where the content builder
/// finds it.
namespace glitzway::runner::sounds {

using Kind = engine::SoundInCode::Kind;

// The string is what counts, not the constant's name: renaming a constant changes nothing, while
// changing a string asks for another sound.
inline constexpr engine::SoundInCode kChangeLane{"change_lane"};
inline constexpr engine::SoundInCode kJumpStart{"jump_start"};
// Spelled with a hyphen, unlike its neighbours with their underscores.
inline constexpr engine::SoundInCode kBootsJump{"boots-jump"};
inline constexpr engine::SoundInCode kLand{"jump_land_normal"};
inline constexpr engine::SoundInCode kSomersault{"player_roll"};
inline constexpr engine::SoundInCode kSlide{"character_slide"};
inline constexpr engine::SoundInCode kBounce{"manhole_jump"};
// From here on, sounds that differ by character come in Boy and Girl pairs; the code that plays
// one has to choose between them.
inline constexpr engine::SoundInCode kVentJumpBoy{"giant_vent_jump_boy"};
inline constexpr engine::SoundInCode kVentJumpGirl{"giant_vent_jump_girl"};
inline constexpr engine::SoundInCode kStumbleBoy{"stumble_boy"};
inline constexpr engine::SoundInCode kStumbleGirl{"stumble_girl"};

inline constexpr engine::SoundInCode kPowerupCollected{"powerup_collected"};
inline constexpr engine::SoundInCode kBubblePop{"bubble_gum"};
inline constexpr engine::SoundInCode kFanBonus{"fan_bonus"};
inline constexpr engine::SoundInCode kFanHipster{"fan_hipster_vocal"};
inline constexpr engine::SoundInCode kFanTeenGirl{"fan_teen_girl_vocal"};
inline constexpr engine::SoundInCode kFanStache{"fan_stache_vocal"};
inline constexpr engine::SoundInCode kStarReached{"star_reached"};
// Goes by a name that has nothing to do with stars, so a search for "star" in the sound names
// misses it.
inline constexpr engine::SoundInCode kLastStarReached{"gift_reveal_small"};
inline constexpr engine::SoundInCode kPaparazziPopup{"paparazzi_popup"};

inline constexpr engine::SoundInCode kDeathBoy{"boy_death"};
inline constexpr engine::SoundInCode kDeathGirl{"girl_death"};
inline constexpr engine::SoundInCode kDeathBodyBoy{"death_body_boy"};
inline constexpr engine::SoundInCode kDeathBodyGirl{"death_body_girl"};
inline constexpr engine::SoundInCode kDeathHeadBoy{"death_head_boy"};
inline constexpr engine::SoundInCode kDeathHeadGirl{"death_head_girl"};
inline constexpr engine::SoundInCode kDeathScreenBoy{"death_hit_screen_boy"};
inline constexpr engine::SoundInCode kDeathScreenGirl{"death_hit_screen_girl"};
inline constexpr engine::SoundInCode kRevive{"revive"};

// These three state their kind, where the constants above keep the default one.
inline constexpr engine::SoundInCode kIntroBoy{"IntroBoy", Kind::Clip};
inline constexpr engine::SoundInCode kIntroGirl{"IntroGirl", Kind::Clip};
inline constexpr engine::SoundInCode kVictory{"RunEndStart", Kind::Clip};

// The array's size follows from the list, 32 entries now, so an addition needs no count changed.
// The compiler doesn't notice a constant that is left out.
inline constexpr std::array kAll{
    kChangeLane,  kJumpStart,    kBootsJump,     kLand,         kSomersault,       kSlide,          kBounce,
    kVentJumpBoy, kVentJumpGirl, kStumbleBoy,    kStumbleGirl,  kPowerupCollected, kBubblePop,      kFanBonus,
    kFanHipster,  kFanTeenGirl,  kFanStache,     kStarReached,  kLastStarReached,  kPaparazziPopup, kDeathBoy,
    kDeathGirl,   kDeathBodyBoy, kDeathBodyGirl, kDeathHeadBoy, kDeathHeadGirl,    kDeathScreenBoy, kDeathScreenGirl,
    kRevive,      kIntroBoy,     kIntroGirl,     kVictory,
};

}  // namespace glitzway::runner::sounds
