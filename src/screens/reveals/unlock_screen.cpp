/*
 * Holds the shared part of the reveal screen: its creation, its wiring, the common animation and
 * the close. Each reveal starts from Clear, loads its prize with ShowPreview and runs a routine
 * that covers the scene, opens the rays and bursts the star before the texts slide in. _state
 * decides what a tap does, while SetTypeUI separately decides which buttons show. Routines and the
 * stripes loop are kept in members so that a new reveal or the close can stop them. Closing hands
 * the picture to a fade and then lets the next unlock follow.
 */
#include "screens/reveals/unlock_screen.h"

#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/statics.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/panels/fades.h"
#include "runner/camera/camera_render_manager.h"
#include "runner/pacing/interstitial_checker.h"
#include "screens/sounds.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

using engine::Ease;
using engine::Seconds;
using engine::Tweens::Scale;

namespace {

constexpr std::string_view kTag = "UnlockScreen";
constexpr std::string_view kPrefabs = "UnlockPrefabs/";

constexpr engine::Color kPurpleBackColor{0.694f, 0.404f, 1, 1};
constexpr engine::Color kPurpleStripesColor{0.431f, 0.227f, 0.855f, 1};
constexpr engine::Color kPurpleGlowColor{1, 1, 0.683f, 1};
constexpr engine::Color kPurpleGradientColor{0.945f, 0.603f, 1, 0.478f};

// The stripes open from here to 3.5, and the loop of the common reveal then swings between that
// and this scale.
constexpr float kStripesRestScale = 2.5f;
constexpr float kStripesOpenScale = 3.5f;
constexpr float kStripesOpenSeconds = 1.5f;
constexpr float kStripesFadeSeconds = 1;
constexpr float kStripesLoopSeconds = 2;

// The common reveal: the rays open, the star bursts behind the prize, and the texts and buttons slide in.
constexpr float kRaysToBurstSeconds = 0.5f;
constexpr float kBlingToTextsSeconds = 0.35f;
// The star burst that the unlock and the gift reveals share.
constexpr float kBurstToStarSeconds = 0.15f;
constexpr float kStarGrowSeconds = 0.45f;
/// The bling comes once the star has settled, a little after its growth.
constexpr float kStarToBlingSeconds = 0.5f;
/// A sound that goes with the star starts part way through its growth.
constexpr float kStarToSoundSeconds = 0.2f;
// The texts and buttons slide in once the star is out: the header at once, then the buttons, then the name.
constexpr float kHeaderSlideSeconds = 0.3f;
constexpr float kFooterSlideSeconds = 0.3f;
constexpr float kFooterSlideDelay = 0.4f;
constexpr float kNameSlideSeconds = 0.5f;
constexpr float kNameSlideDelay = 0.6f;

/// The reveals alive at this moment. A close that chains into the next reveal keeps it above zero.
struct LiveReveals {
    int count = 0;
};

engine::Vec3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

// Returns null after logging when the template is missing, so the caller has to check the result.
engine::Ref<UnlockScreen> UnlockScreen::Create() {
    engine::Ref<engine::GameObject> original = engine::Resources::LoadTemplate(kResource);
    if (!original) {
        engine::LogError("{} - the template {} is missing", kTag, kResource);
        return nullptr;
    }
    return engine::Instantiate(original)->GetComponent<UnlockScreen>();
}

bool UnlockScreen::screenActive() {
    return engine::Static<LiveReveals>().count > 0;
}

void UnlockScreen::Describe(engine::Fields& fields) {
    fields("background", _background);
    fields("stripes", _stripes);
    fields("glow", _glow);
    fields("gradient", _gradient);
    fields("screen", _screen);
    fields("starBurst", _starBurst);
    fields("starBling", _starBling);
    fields("star", _star);
    fields("previewHolder", _previewHolder);
    fields("header", _header);
    fields("footer", _footer);
    fields("headline", _headline);
    fields("name", _name);
    fields("anchors", _anchors);
    fields("BTNCool", _btnCool);
    fields("BTNLater", _btnLater);
    fields("videoDoublePanel", _videoDoublePanel);
    fields("videoCoolBTN", _videoCoolBtn);
    fields("giftTapLabel", _giftTapLabel);
    fields("giftHolder", _giftHolder);
    fields("mysteryBoxAnimator", _mysteryBoxAnimator);
    fields("rareBoxAnimator", _rareBoxAnimator);
    fields.Handler("OnButtonCloseUnlock", this, &UnlockScreen::OnButtonCloseUnlock);
    fields.Handler("OnButtonDoubleRewardTap", this, &UnlockScreen::OnButtonDoubleRewardTap);
}

void UnlockScreen::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_itemConfigModel, _itemGroupConfigModel, _backButtonManager, _requestRewardedAdsSignal, _rewardedAds,
           _rewardedAdResultSignal, _unlockScreenCompletedSignal, _deltaDNAManagerEvents, _unlockService,
           _collectGameElementsSignal, _interstitialChecker);
}

void UnlockScreen::Awake() {
    // Paired with the decrement in OnDestroy; screenActive stays true as long as one screen has
    // not yet been destroyed.
    ++engine::Static<LiveReveals>().count;
    GameView::Awake();
}

void UnlockScreen::Start() {
    GameView::Start();
    _backButtonManager->AddBackButtonHandler({this, &UnlockScreen::OnButtonBackAndroid});
}

void UnlockScreen::OnDestroy() {
    --engine::Static<LiveReveals>().count;
    // The checks cover a screen destroyed before these were injected. Both handlers point at this
    // object, so leaving one registered would let a late back key or video answer call a destroyed
    // screen.
    if (_backButtonManager) _backButtonManager->RemoveBackButtonHandler({this, &UnlockScreen::OnButtonBackAndroid});
    if (_rewardedAdResultSignal) _rewardedAdResultSignal->RemoveListener({this, &UnlockScreen::OnRewardVideoSignal});
    GameView::OnDestroy();
}

// Reads a tap anywhere on the screen. Only a waiting gift box and a character that has finished
// its entrance react; the other reveals are left to their buttons.
void UnlockScreen::Update() {
    if (_state == State::NONE || !engine::Input::pointerUp()) return;
    if (_state == State::GIFT) {
        // Cleared before the box opens, so the next tap cannot open it a second time.
        _state = State::NONE;
        OpenGift();
    } else if (_state == State::CHARACTER) {
        OnButtonCloseUnlock();
    }
}

const std::string& UnlockScreen::nameText() const {
    return _name->text();
}

const std::string& UnlockScreen::headlineText() const {
    return _headline->text();
}

// Shared steps.

void UnlockScreen::ResetUI() {
    // The anchors come in pairs, start and then end: 0 and 1 for the footer, 2 and 3 for the
    // header, 4 and 5 for the name. This puts all three at their starts, and AnimateUI slides them
    // to their ends, so the list needs six entries in this order.
    _footer->SetLocalPosition(_anchors[0]->localPosition());
    _header->SetLocalPosition(_anchors[2]->localPosition());
    _name->transform().SetLocalPosition(_anchors[4]->localPosition());
}

// Hides everything first and then shows what the type needs, so no button of an earlier type is
// left over. It does not touch _state.
void UnlockScreen::SetTypeUI(State type) {
    _name->gameObject().SetActive(false);
    _btnCool->SetActive(false);
    _btnLater->SetActive(false);
    _videoDoublePanel->SetActive(false);
    switch (type) {
        case State::CHARACTER: _btnLater->SetActive(true); break;
        case State::POWERUP:
        case State::GIFT:
        case State::REWARD: _btnCool->SetActive(true); break;
        case State::GIFT_VIDEO_DOUBLE: _videoDoublePanel->SetActive(true); break;
        // Returns before the name is shown again, so NONE leaves the whole set hidden.
        case State::NONE: return;
    }
    _name->gameObject().SetActive(true);
}

// The three slides start together and differ by their delays: the header arrives after 0.3 s, the
// footer after 0.4 + 0.3 = 0.7 s and the name after 0.6 + 0.5 = 1.1 s. ResetUI has to have run
// before, or nothing would be seen to move.
void UnlockScreen::AnimateUI() {
    engine::Tweens::LocalPosition(*_footer, _anchors[1]->localPosition(),
                                  {.duration = kFooterSlideSeconds, .ease = Ease::BackOut, .delay = kFooterSlideDelay});
    engine::Tweens::LocalPosition(*_header, _anchors[3]->localPosition(),
                                  {.duration = kHeaderSlideSeconds, .ease = Ease::SineOut});
    engine::Tweens::LocalPosition(_name->transform(), _anchors[5]->localPosition(),
                                  {.duration = kNameSlideSeconds, .ease = Ease::BackOut, .delay = kNameSlideDelay});
}

// Brings the screen back to a blank start, both before each reveal and on closing. Whatever a
// reveal sets for its own animation must be set after this call.
void UnlockScreen::Clear() {
    ResetUI();
    SetTypeUI(State::NONE);
    engine::Destroy(_previewModel);
    // Emptied so that a reveal whose object fails to load finds no model, rather than the one just
    // destroyed.
    _previewModel = nullptr;
    _animator = nullptr;
    _unlockSpecificAnim = nullptr;
    _giftTapLabel->SetActive(false);
    // A routine left running would go on to animate the old prize or write over the texts of the
    // next one.
    util::RoutineManager::destroyRoutine(_animateRoutineNode);
    util::RoutineManager::destroyRoutine(_animateUnlockableRoutineNode);
    util::RoutineManager::destroyRoutine(_countRoutine);
    _tween.Destroy();
}

void UnlockScreen::Animate() {
    // The gift reveals use the same node, so only one main routine runs on the screen at a time.
    util::RoutineManager::destroyRoutine(_animateRoutineNode);
    _animateRoutineNode = util::RoutineManager::Core().startRoutine(*this, AnimateRoutine());
}

void UnlockScreen::SetPurpleStyle() {
    _background->SetColor(kPurpleBackColor);
    _stripes->SetColor(kPurpleStripesColor);
    _gradient->SetColor(kPurpleGradientColor);
    _glow->SetColor(kPurpleGlowColor);
}

// Loads a prize under the holder, at its centre and at full scale. A missing template is logged
// and leaves _previewModel as it was, which is null after Clear, and the reveal goes on without a
// model.
void UnlockScreen::ShowPreview(std::string_view prize) {
    const std::string resource = std::string(kPrefabs) + std::string(prize);
    engine::Ref<engine::GameObject> original = engine::Resources::LoadTemplate(resource);
    if (!original) return engine::LogError("{} - the reveal object {} is missing", kTag, resource);
    _previewModel = engine::Instantiate(original, {.parent = _previewHolder});
    _previewModel->transform().SetLocalPosition({});
    _previewModel->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    _previewModel->transform().SetLocalScale(Uniform(1));
}

void UnlockScreen::PlayEffect(engine::ParticleSystem& effect) {
    // The routines switch the effects off at their start, so the object has to be active again
    // before it can play.
    effect.gameObject().SetActive(true);
    // Drops particles left from an earlier play, so the effect starts from nothing.
    effect.Clear();
    effect.Play();
}

void UnlockScreen::FadeInStripes() {
    _stripes->transform().SetLocalScale(Uniform(kStripesRestScale));
    // Made transparent before the fade below, which only raises the alpha and keeps the tint,
    // including one set by SetPurpleStyle. The stripes are opaque after 1 s and go on opening
    // until 1.5 s.
    _stripes->SetColor(_stripes->color().WithAlpha(0));
    Scale(_stripes->transform(), Uniform(kStripesOpenScale), {.duration = kStripesOpenSeconds, .ease = Ease::BackOut});
    engine::Tweens::Value(*_stripes, &engine::Image::color, &engine::Image::SetColor, _stripes->color().WithAlpha(1),
                          {.duration = kStripesFadeSeconds, .ease = Ease::SineOut});
}

void UnlockScreen::StartStripesLoop(float scale) {
    // The loop has no end of its own. Without this the old one would keep working on the same
    // scale as the new one.
    _tween.Destroy();
    _tween =
        Scale(_stripes->transform(), Uniform(scale), {.duration = kStripesLoopSeconds, .loop = engine::Loop::PingPong});
}

void UnlockScreen::SetName(const std::string& text) {
    _name->SetText(text);
}

// Apart from the routine, whose frame would otherwise hold a copy of the member pointer.
void UnlockScreen::PlayUnlockSpecificAnimation() {
    // Empty after Clear until Reveal sets it.
    if (_unlockSpecificAnim) (this->*_unlockSpecificAnim)();
}

// Plays the common reveal. The rays and the prize start at once, the burst comes at 0.5 s and
// takes 0.15 + 0.5 = 0.65 s, and after 0.35 s more the texts slide in at 1.5 s. That is also when
// the rays finish opening, so their loop can take over without a clash.
engine::Coroutine UnlockScreen::AnimateRoutine() {
    CoverWhatLiesBehind();
    _screen->SetActive(true);
    _tween.Destroy();
    _starBling->gameObject().SetActive(false);
    _starBurst->gameObject().SetActive(false);
    // Shrunk to nothing here, and grown again by the GrowIn inside the burst.
    _star->transform().SetLocalScale(Uniform(0));
    FadeInStripes();
    PlayUnlockSpecificAnimation();
    co_yield Seconds{kRaysToBurstSeconds};

    // Passes each wait of the burst on as this routine's own. The empty name means that no sound
    // goes with the star.
    for (engine::Coroutine burst = StarBurstRoutine({}); burst.Step();) co_yield burst.current();
    co_yield Seconds{kBlingToTextsSeconds};

    StartStripesLoop(kStripesRestScale);
    AnimateUI();
}

// Plays the burst, grows the star and ends with the bling. The frame keeps only a view of the
// sound's name, so its characters must outlive the routine.
engine::Coroutine UnlockScreen::StarBurstRoutine(std::string_view soundAsTheStarGrows) {
    PlayEffect(*_starBurst);
    co_yield Seconds{kBurstToStarSeconds};

    GrowIn(_star->gameObject(), kStarGrowSeconds, Ease::BackOut);
    if (soundAsTheStarGrows.empty()) {
        co_yield Seconds{kStarToBlingSeconds};
    } else {
        co_yield Seconds{kStarToSoundSeconds};
        engine::AudioManager::PlaySound(soundAsTheStarGrows);
        // The rest of the same wait: 0.2 + 0.3 = 0.5 s, so the bling comes at the same moment with
        // or without a sound.
        co_yield Seconds{kStarToBlingSeconds - kStarToSoundSeconds};
    }
    PlayEffect(*_starBling);
}

void UnlockScreen::GrowIn(const engine::Ref<engine::GameObject>& model, float seconds, Ease ease) {
    // A prize that failed to load, or a gift without a reveal object, comes in as null and is
    // passed over.
    if (!model) return;
    model->SetActive(true);
    // Set to zero first so that the growth starts from nothing, whatever scale the model had.
    model->transform().SetLocalScale(Uniform(0));
    Scale(model->transform(), Uniform(1), {.duration = seconds, .ease = ease});
}

void UnlockScreen::CoverWhatLiesBehind() {
    // The fade runs once for a screen: when a second reveal plays on it, the scene is already
    // covered or being covered.
    if (std::exchange(_covering, true)) return;
    // The scene's cameras go on drawing until the reveal covers them whole; till then its own camera clears nothing.
    ClearBehind(false);
    presentation::FadeIn(gameObject(), presentation::kFadeSeconds, {this, [this] {
                                                                        runner::CameraRenderManager::Deactivate();
                                                                        // With the scene's cameras off nothing redraws the
                                                                        // background, so from here this camera has to clear
                                                                        // it, or earlier frames would show through.
                                                                        ClearBehind(true);
                                                                    }});
}

void UnlockScreen::ClearBehind(bool clears) {
    // A screen without a camera among its children is left as it is.
    if (engine::Ref<engine::Camera> camera = gameObject().GetComponentInChildren<engine::Camera>())
        camera->clear = clears ? engine::Camera::Clear::Color : engine::Camera::Clear::Nothing;
}

// Closing.

bool UnlockScreen::OnButtonBackAndroid() {
    // The back key closes the reveal whatever its state, unlike a tap, which Update ties to the
    // state.
    OnButtonCloseUnlock();
    return true;
}

void UnlockScreen::OnButtonCloseUnlock() {
    // The button, a tap and the back key can all arrive here, and the steps below must run only
    // once.
    if (std::exchange(_closed, true)) return;
    _state = State::NONE;
    // The scene has to draw again before the fade starts, or there would be nothing behind the
    // fading picture.
    runner::CameraRenderManager::Activate();
    Clear();
    // The reveal ends now, and only its picture fades away over what lies behind, which shows again.
    ClearBehind(false);
    presentation::FadeOutAndDestroy(gameObject());
    // Takes only this component away, while the object lives on for its fade. The lines below
    // still use members, so they rely on the component lasting until this method returns.
    engine::Destroy(engine::Ref<engine::Component>(this));
    engine::AudioManager::PlaySound(sounds::kBack);
    // Waiting unlocks are handled first, so listeners of the completed signal run after that has
    // been done.
    _unlockService->UnlockItems();
    _unlockScreenCompletedSignal->Dispatch();
}

}  // namespace glitzway::screens
