// The unlock reveals of `UnlockScreen`: a character that runs in and shows off, a power-up, or a bonus of currency,
// each on the common reveal of rays, star and texts.

#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/ui/text/text.h"
#include "screens/reveals/currency_prizes.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/format_utility.h"
#include "screens/sounds.h"
#include "screens/widgets/idle_breaker.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

using engine::Ease;
using engine::Seconds;

namespace {

constexpr int kRunVariants = 4;
// A character runs in, shows off, and only then can a tap close the reveal.
constexpr float kCharacterGrowSeconds = 0.6f;
constexpr float kCharacterRunSeconds = 0.2f;
constexpr float kCharacterShowOffSeconds = 1.4f;
// A power-up or a currency grows in just after the rays start to open.
constexpr float kPrizeDelaySeconds = 0.2f;
constexpr float kPrizeGrowSeconds = 0.6f;

}  // namespace

// The common end of each unlock below. The caller runs Clear first, since that empties
// _unlockSpecificAnim, and loads the preview before coming here. The animation is stored before
// Animate, because AnimateRoutine is what calls it. _state is left alone, so a tap anywhere does
// not close the reveal by this alone.
void UnlockScreen::Reveal(State type, std::string_view headline, const std::string& name,
                          void (UnlockScreen::*animation)()) {
    // Out of sight until the prize's own animation brings it in with GrowIn.
    engine::SetActive(_previewModel, false);
    _unlockSpecificAnim = animation;
    Animate();
    SetTypeUI(type);
    _headline->SetText(headline);
    SetName(name);
}

// Missing data does not stop the reveal: without a catalogue row the id stands in for the name,
// and without a model only the rays, star and texts appear.
void UnlockScreen::UnlockCharacter(const std::string& itemConfigId) {
    Clear();
    const std::optional<data::ItemConfigData> item = _itemConfigModel->GetItem(itemConfigId);
    const std::optional<data::AssetData> model = _itemConfigModel->GetAsset(itemConfigId, "gameModelPrefabPath");
    if (model) ShowPreview(PrizePrefab(model->value));
    if (_previewModel) {
        for (engine::Transform* child : _previewModel->transform().children()) {
            // Takes the first direct child that has an animator. If none has, _animator ends up
            // null, and the routine skips the run and the show-off.
            if ((_animator = child->gameObject().GetComponent<engine::Animator>())) break;
        }
    }
    Reveal(State::CHARACTER, "Character unlocked!", item ? item->name : itemConfigId, &UnlockScreen::AnimateCharacter);
}

void UnlockScreen::AnimateCharacter() {
    util::RoutineManager::destroyRoutine(_animateUnlockableRoutineNode);
    // Kept apart from _animateRoutineNode, because this runs alongside the common reveal, which
    // starts it and must not be stopped by it.
    _animateUnlockableRoutineNode = util::RoutineManager::Core().startRoutine(*this, AnimateCharacterRoutine());
}

engine::Coroutine UnlockScreen::AnimateCharacterRoutine() {
    engine::AudioManager::PlaySound(sounds::kUnlockTap);
    // The growth takes 0.6 s but the run only 0.2 s, so the character is still growing when the
    // show-off starts.
    GrowIn(_previewModel, kCharacterGrowSeconds, Ease::SineOut);
    if (_animator) {
        _animator->SetTrigger("Run");
        _animator->SetFloat("RunID", static_cast<float>(engine::Random().Range(0, kRunVariants)));
    }
    co_yield Seconds{kCharacterRunSeconds};

    if (_animator) {
        if (engine::Ref<IdleBreaker> breaker = _animator->gameObject().GetComponent<IdleBreaker>()) {
            breaker->PlayShowoffAnimation();
        }
    }
    engine::AudioManager::PlaySound(sounds::kCharacterUnlocked);
    co_yield Seconds{kCharacterShowOffSeconds};

    // Only now does Update take a tap as a close, 0.2 + 1.4 = 1.6 s after this routine began, so
    // an eager tap cannot cut the entrance short.
    _state = State::CHARACTER;
}

void UnlockScreen::UnlockPowerup(const std::string& itemGroupConfigID) {
    Clear();
    const std::optional<data::ItemGroupConfigData> group = _itemGroupConfigModel->GetGroup(itemGroupConfigID);
    // The reveal object is named after the group's id, not after the name shown, so a change to
    // the shown name does not affect loading.
    ShowPreview(PrizePrefab(itemGroupConfigID));
    Reveal(State::POWERUP, "Powerup unlocked!", group ? group->name : itemGroupConfigID, &UnlockScreen::AnimatePowerup);
    engine::AudioManager::PlaySound(sounds::kSmallReveal);
}

// Grows in whatever preview is set, which is why UnlockBonusCurrency uses it as well.
void UnlockScreen::AnimatePowerup() {
    util::RoutineManager::destroyRoutine(_animateUnlockableRoutineNode);
    _animateUnlockableRoutineNode = util::RoutineManager::Core().startRoutine(*this, AnimatePowerupRoutine());
}

engine::Coroutine UnlockScreen::AnimatePowerupRoutine() {
    // Lets the rays start opening first; the prize is at full size after 0.2 + 0.6 = 0.8 s.
    co_yield Seconds{kPrizeDelaySeconds};
    GrowIn(_previewModel, kPrizeGrowSeconds, Ease::BackOut);
}

void UnlockScreen::UnlockBonusCurrency(data::CurrencyKey type, int amount) {
    Clear();
    ShowPreview(CurrencyPrefab(type));
    Reveal(State::REWARD, "Reward!",
           "+" + FormatUtility::GetCommaFormatedPrice(amount) + " " + FormatUtility::GetCurrencyName(type, amount),
           &UnlockScreen::AnimatePowerup);
}

}  // namespace glitzway::screens
