/*
 * Draws one upgrade row from its public fields and animates the star of a newly reached level. The
 * owner sets the group, the current item, level, maxLevel and nextUpgrade, then calls Populate,
 * which ends by lighting the stars. The max badge and the star animation are separate calls that
 * Populate does not make, and both depend on level being up to date.
 */
#include "screens/shop/upgrade_list_item.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "screens/shop/format_utility.h"
#include "screens/shop/look_mapper.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

// Both times are in seconds. The star stays hidden for the delay, and the flight time also sets
// how long the row shakes afterwards.
constexpr float kStarDelay = 0.4f;
constexpr float kStarFlight = 0.3f;
// The star starts its flight at this many times its normal scale.
constexpr float kStarGrowth = 4;
constexpr float kStarTurn = 90;
constexpr float kShakeReach = 25;

}  // namespace

void UpgradeListItem::Describe(engine::Fields& fields) {
    fields("name", _title);
    fields("description", _description);
    fields("tooltip", _tooltip);
    fields("currentDuration", _currentDuration);
    fields("price", _price);
    fields("lockedDescription", _lockedDescription);
    fields("powerupIcon", _powerupIcon);
    fields("tinyClock", _tinyClock);
    fields("starIconsImage", _starIconsImage);
    fields("starSlotsImage", _starSlotsImage);
    fields("buttonUnlock", _buttonUnlock);
    fields("buttonMax", _buttonMax);
    fields("buttonLocked", _buttonLocked);
    fields("yellowParticle", _yellowParticle);
}

void UpgradeListItem::Populate() {
    _title->SetText(itemGroupConfigData.name);
    const data::Properties& properties = itemGroupConfigData.properties;
    if (const auto* icon = data::FindProperty(properties, "icon"); icon && LookMapper::instance) {
        if (auto sprite = LookMapper::instance->GetImage(icon->value)) _powerupIcon->SetSprite(sprite);
    }
    if (const auto* description = data::FindProperty(properties, "description")) {
        _description->SetText(description->value);
    }
    if (const auto* orderProperty = data::FindProperty(properties, "order")) order = IntOrZero(orderProperty->value);
    // Cleared first because a row can be filled again, and at the top level nothing below writes a
    // new tooltip.
    _tooltip->SetText("");

    int current = 0;
    if (const auto* duration = data::FindProperty(itemConfigData.properties, "duration")) {
        _currentDuration->SetText(duration->value);
        current = IntOrZero(duration->value);
    }
    if (level < maxLevel) {
        if (const auto* next = data::FindProperty(nextUpgrade.properties, "duration")) {
            const std::optional<int> nextSeconds = engine::ParseInt(next->value);
            // The gain is a difference when both durations are numbers: 10 now and 15 next gives
            // "+5 sec". With no current duration, or a next one that does not parse, the next
            // value is shown as it stands, here "+15 sec".
            _tooltip->SetText(current != 0 && nextSeconds ? fmt::format("+{} sec", *nextSeconds - current)
                                                          : fmt::format("+{} sec", next->value));
        }
    } else if (_tinyClock) {
        _tinyClock->gameObject().SetActive(false);
    }

    // An upgrade can come without a cost, so the list is tested before its first entry is read.
    if (nextUpgrade.costs.empty()) {
        engine::LogWarning("UpgradeListItem - {} has no price", nextUpgrade.id);
        _price->SetText("");
    } else {
        _price->SetText(FormatUtility::GetCommaFormatedPrice(nextUpgrade.costs[0].value));
    }
    SetLevel(level);
}

void UpgradeListItem::SetLevel(int lvl) {
    // The slots drive the loop, so the inner test guards against a shorter list of stars. With lvl
    // = 3, stars 0, 1 and 2 are lit and the rest are hidden.
    for (std::size_t i = 0; i < _starSlotsImage.size(); ++i) {
        if (i < _starIconsImage.size()) _starIconsImage[i]->gameObject().SetActive(static_cast<int>(i) < lvl);
        _starSlotsImage[i]->gameObject().SetActive(true);
    }
}

void UpgradeListItem::UpdateMaxLevel() {
    if (level < maxLevel) return;
    _buttonUnlock->gameObject().SetActive(false);
    _buttonMax->SetActive(true);
    _buttonLocked->SetActive(false);
}

void UpgradeListItem::UpgradeAnimation() {
    // Levels count from one and stars from zero, so reaching level 3 animates star 2. The level
    // must be raised before this call; one without a star ends it silently.
    const int star = level - 1;
    if (star < 0 || star >= static_cast<int>(_starIconsImage.size())) return;
    util::RoutineManager::Core().startRoutine(*this, Animate(star));
}

engine::Coroutine UpgradeListItem::Animate(int star) {
    engine::Transform& icon = _starIconsImage[static_cast<std::size_t>(star)]->transform();
    engine::AudioManager::PlaySound(sounds::kUpgradeStart);
    icon.gameObject().SetActive(false);
    co_yield engine::Seconds{kStarDelay};

    icon.gameObject().SetActive(true);
    // Read before the star is enlarged, because this is the size the flight returns to: a star of
    // scale 1 starts at 4 and shrinks back to 1.
    const engine::Vec3 scale = icon.localScale();
    icon.SetLocalScale(scale * kStarGrowth);
    icon.SetLocalEulerAngles({0, 0, kStarTurn});
    const engine::TweenOptions flight{.duration = kStarFlight, .ease = engine::Ease::SineIn};
    engine::Tweens::Scale(icon, scale, flight);
    engine::Tweens::LocalRotation(icon, engine::Quat(1, 0, 0, 0), flight);
    engine::AudioManager::PlaySound(sounds::kUpgradeStarFly);
    // Waits exactly as long as the two tweens, so the shake, the burst and the hit sound fall on
    // the landing.
    co_yield engine::Seconds{kStarFlight};

    engine::Tweens::Shake(transform(), engine::Vec3(kShakeReach), {.duration = kStarFlight});
    if (_yellowParticle) {
        engine::Transform& burst = _yellowParticle->transform();
        // The burst follows the star sideways only; it keeps its own depth.
        burst.SetLocalPosition({icon.localPosition().x, 0, burst.localPosition().z});
        // Removes particles left from an earlier burst before the new one plays.
        _yellowParticle->Clear();
        _yellowParticle->Play();
    }
    engine::AudioManager::PlaySound(sounds::kUpgradeStarHit);
}

}  // namespace glitzway::screens
