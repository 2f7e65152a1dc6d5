/*
 * Plays the level-up celebration on a screen built from a resource. Create makes it and raises
 * screenActive; the caller then calls Show, whose routine fills in the texts and reward lines,
 * starts the growing parts together with staggered delays, and steps through the sparkles on its
 * own clock. That routine ends by setting _canSkip, from which point a tap closes the screen.
 * Close stops both routines and removes the component, and OnDestroy lowers screenActive and takes
 * the back key handler away.
 */
#include "screens/fame/fame_level_up_screen.h"

#include "data/economy/currency_key.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/resources/resources.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/panels/fades.h"
#include "screens/shop/format_utility.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

using engine::Ease;
using util::RoutineManager;

constexpr float kRaysDegreesPerSecond = 10;
constexpr float kStarSwingSeconds = 8;
constexpr float kStarSwingDegrees = 15;

/// The entry: the star springs up first, the rays open behind it, then the glow and the panel of texts come together.
constexpr float kStarGrowSeconds = 0.55f, kStarGrowDelay = 0.2f;
constexpr float kRaysGrowSeconds = 0.6f, kRaysGrowDelay = 0.35f;
constexpr float kGlowFadeSeconds = 1, kGlowFadeDelay = 0.5f;
constexpr float kPanelGrowSeconds = 0.5f, kPanelGrowDelay = 0.5f;
/// Then the sparkles, each a little longer after the one before, the rocking, a last bling, and a moment to look.
constexpr float kBeforeSparkles = 0.15f;
constexpr float kFirstSparkleGap = 0.1f, kSparkleGapGrowth = 0.05f;
// With three sparkles, _canSkip is set after 0.15 + (0.1 + 0.15 + 0.2) + 0.15 + 0.35 + 1 = 2.1 s.
// The slowest entry part, the glow, has ended by then, at 1.5 s.
constexpr float kBeforeRocking = 0.15f, kBeforeBling = 0.35f, kBeforeSkip = 1;

/// Grows a part of the screen from nothing back to its size in the resource.
void GrowIn(engine::Transform& part, float seconds, Ease ease, float delay) {
    // The resting size is read before the part is shrunk to nothing, so this must be called while
    // the part stands at its full size; called during its own growth it would take a smaller size
    // as the goal.
    const engine::Vec3 rest = part.localScale();
    part.SetLocalScale(engine::Vec3{0});
    engine::Tweens::Scale(part, rest, {.duration = seconds, .ease = ease, .delay = delay});
}

}  // namespace

void FameListItem::Describe(engine::Fields& fields) {
    fields("contentIcon", contentIcon);
    fields("rewardText", rewardText);
}

engine::Ref<FameLevelUpScreen> FameLevelUpScreen::Create() {
    screenActive = true;
    return engine::Instantiate(engine::Resources::LoadTemplate(kResource))->GetComponent<FameLevelUpScreen>();
}

void FameLevelUpScreen::Describe(engine::Fields& fields) {
    fields("screenRoot", _screenRoot);
    fields("fameName", _fameName);
    fields("fameLevel", _fameLevel);
    fields("description", _description);
    fields("starModel", _starModel);
    fields("starRotator", _starRotator);
    fields("rotEaseType", _rotEaseType);
    fields("rays", _rays);
    fields("glow", _glow);
    fields("starSfx", _starSfx);
    fields("starsBling", _starsBling);
    fields("infoPanel", _infoPanel);
    fields("BTNTapToContinue", _tapToContinue);
    fields("canSkip", _canSkip);
    fields("scrollViewContentRoot", _scrollViewContentRoot);
    fields("listItemPrefab", _listItemPrefab);
    fields("iconFame", _iconFame);
    fields("iconCoin", _iconCoin);
    fields("iconRazez", _iconRazez);
    fields.Handler("Close", this, &FameLevelUpScreen::Close);
}

void FameLevelUpScreen::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_backButtonManager);
}

void FameLevelUpScreen::Start() {
    GameView::Start();
    _backButtonManager->AddBackButtonHandler({this, &FameLevelUpScreen::OnButtonBackAndroid});
    _tapToContinue->onClick += {this, &FameLevelUpScreen::OnTapToContinue};
}

void FameLevelUpScreen::Update() {
    _rays->transform().Rotate({0, 0, kRaysDegreesPerSecond * engine::Time::deltaTime()});
}

void FameLevelUpScreen::OnDestroy() {
    screenActive = false;
    _backButtonManager->RemoveBackButtonHandler({this, &FameLevelUpScreen::OnButtonBackAndroid});
    GameView::OnDestroy();
}

void FameLevelUpScreen::Show(int newLevel, std::string title, std::string flavor,
                             std::vector<data::ItemConfigData> rewards, int levelsGained) {
    RoutineManager::destroyRoutine(_screenTween);
    _screenTween = RoutineManager::Core().startRoutine(
        *this, ShowRoutine(newLevel, std::move(title), std::move(flavor), std::move(rewards), levelsGained));
}

// Lines are added and none is removed, first one for the multiplier and then the rewards in their
// order; three levels read +1.5. Items other than currencies are left out, a currency that is not
// SOFT gets _iconRazez, and the same currency from two levels makes two lines, not a sum.
void FameLevelUpScreen::ShowRewards(const std::vector<data::ItemConfigData>& rewards, int levelsGained) {
    // The score multiplier's gain, in its shortest form, beside the amounts of currency.
    AddLine(_iconFame, fmt::format("+{}", static_cast<float>(levelsGained) * kMultiplierPerLevel));
    for (const data::ItemConfigData& reward : rewards) {
        if (reward.itemType != data::ItemType::Currency) continue;
        AddLine(reward.itemTypeKey == engine::EnumName(data::CurrencyKey::SOFT) ? _iconCoin : _iconRazez,
                "+" + FormatUtility::GetCommaFormatedPrice(reward.quantity));
    }
}

void FameLevelUpScreen::Close() {
    // A tap and the back key in the same frame close it once.
    if (std::exchange(_closed, true)) return;
    // StarDoing has no end of its own, and a ShowRoutine still under way would go on to play
    // sparkles and start it, so both are stopped before the picture fades.
    RoutineManager::destroyRoutine(_starDoingRoutine);
    RoutineManager::destroyRoutine(_screenTween);
    // The screen ends now, and only its picture fades away over the run's end, which takes the taps and the back key.
    presentation::FadeOutAndDestroy(gameObject());
    engine::Destroy(engine::Ref<engine::Component>(this));
    engine::AudioManager::PlaySound(sounds::kBack);
}

bool FameLevelUpScreen::OnButtonBackAndroid() {
    Close();
    return true;
}

void FameLevelUpScreen::AddLine(const std::shared_ptr<engine::Sprite>& icon, const std::string& text) {
    engine::Ref<FameListItem> line = engine::Instantiate(_listItemPrefab, {.parent = _scrollViewContentRoot});
    line->gameObject().SetActive(true);
    line->transform().SetLocalScale(engine::Vec3{1});
    line->transform().SetLocalPosition({});
    line->contentIcon->SetSprite(icon);
    line->rewardText->SetText(text);
}

// A tap during the entrance is dropped, not remembered, so it has to be repeated once _canSkip is
// set.
void FameLevelUpScreen::OnTapToContinue() {
    if (_canSkip) Close();
}

engine::Coroutine FameLevelUpScreen::ShowRoutine(int newLevel, std::string title, std::string flavor,
                                                 std::vector<data::ItemConfigData> rewards, int levelsGained) {
    _screenRoot->SetActive(true);
    ShowRewards(rewards, levelsGained);
    _fameName->SetText(title);
    _fameLevel->SetText(std::to_string(newLevel));
    _description->SetText(flavor);

    // BackOut overshoots the full size a little before it settles, which gives the star its
    // spring. The tweens run by themselves, so the waits below count from the same moment as their
    // delays.
    GrowIn(*_starModel, kStarGrowSeconds, Ease::BackOut, kStarGrowDelay);
    // The colour is kept with its own alpha, as the goal of the tween, before the glow is made
    // transparent.
    const engine::Color glow = _glow->color();
    _glow->SetColor(glow.WithAlpha(0));
    engine::Tweens::Value(*_glow, &engine::Image::color, &engine::Image::SetColor, glow,
                          {.duration = kGlowFadeSeconds, .ease = Ease::SineOut, .delay = kGlowFadeDelay});
    GrowIn(_rays->transform(), kRaysGrowSeconds, Ease::SineOut, kRaysGrowDelay);
    GrowIn(*_infoPanel, kPanelGrowSeconds, Ease::SineOut, kPanelGrowDelay);

    co_yield engine::Seconds{kBeforeSparkles};
    // Each gap follows its sparkle: 0.1 s after the first, 0.15 s after the second. With an empty
    // list the loop adds no time, and the rocking begins after 0.3 s.
    for (int i = 0; i < std::ssize(_starSfx); ++i) {
        _starSfx[i]->Play();
        co_yield engine::Seconds{kFirstSparkleGap + kSparkleGapGrowth * static_cast<float>(i)};
    }
    co_yield engine::Seconds{kBeforeRocking};
    _starDoingRoutine = RoutineManager::Core().startRoutine(*this, StarDoing());
    co_yield engine::Seconds{kBeforeBling};
    if (_starsBling) _starsBling->Play();
    co_yield engine::Seconds{kBeforeSkip};
    _canSkip = true;
}

engine::Coroutine FameLevelUpScreen::StarDoing() {
    const engine::Vec3 rest = _starRotator->localEulerAngles();
    for (float counter = 0;; counter += engine::Time::deltaTime()) {
        // The time jumps back to 0 instead of keeping the remainder, so the swing looks unbroken
        // only if the curve ends where it begins. A curve value of 0.5 gives 7.5 degrees; the
        // resting z angle is not added.
        if (counter >= kStarSwingSeconds) counter = 0;
        const float angle = _rotEaseType.Evaluate(counter / kStarSwingSeconds) * kStarSwingDegrees;
        _starRotator->SetLocalEulerAngles({rest.x, rest.y, angle});
        co_yield engine::NextFrame{};
    }
}

}  // namespace glitzway::screens
