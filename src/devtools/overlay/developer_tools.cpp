/*
 * Drives a key-operated console, a frame-rate label and buttons for adverts and the store. The
 * console registers itself in static state when it wakes, and Write finds it there, so callers
 * need no reference of their own. The frame counter gathers a sample on each update and writes its
 * label when its interval runs out. The buttons act on services that Inject has to fill in first.
 */
#include "devtools/overlay/developer_tools.h"

#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "engine/ui/text/text.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_banner_ads.h"

namespace glitzway::devtools {

using namespace engine;

namespace {

struct ConsoleState {
    Ref<ConsoleZefo> instance;
};

}  // namespace

Ref<ConsoleZefo> ConsoleZefo::instance() {
    return Static<ConsoleState>().instance;
}

void ConsoleZefo::Write(const std::string& s) {
    const Ref<ConsoleZefo> console = instance();
    // Text written before a console has woken, or while it has no output label, is dropped rather
    // than queued.
    if (console && console->_output) console->_output->SetText(console->_output->text() + s);
}

void ConsoleZefo::Describe(Fields& fields) {
    fields("SlowMultiplier", _slowMultiplier);
    fields("Active", _active);
    fields("Inactive", _inactive);
    fields("Holder", _holder);
    fields("Output", _output);
    fields("SlowTimeLabel", _slowTimeLabel);
}

void ConsoleZefo::Awake() {
    ConsoleState& state = Static<ConsoleState>();
    // A second console destroys its own object and returns before the assignment, so the first one
    // stays registered.
    if (state.instance) return DestroyImmediate(Ref(gameObject()));
    state.instance = *this;
}

void ConsoleZefo::Start() {
    // Matches the initial `_menuActive` of false, so the first press of Q shows the holder.
    engine::SetActive(_holder, false);
}

void ConsoleZefo::Update() {
    if (Input::GetKeyDown(KeyCode::Q)) {
        _menuActive = !_menuActive;
        engine::SetActive(_holder, _menuActive);
    }
    if (Input::GetKeyDown(KeyCode::T)) SlowTime();
}

void ConsoleZefo::SlowTime() {
    if (_slowTimeLabel) _slowTimeLabel->SetColor(_active);
    Time::SetTimeScale(_slowMultiplier);
}

void FpsCounterTxt::Update() {
    const float frame = Time::unscaledDeltaTime();
    // A frame of no length would divide by zero below, so it is left out before any counter
    // changes.
    if (frame <= 0) return;
    _timeLeft -= frame;
    // At a time scale of 1, frames of 0.02 and 0.01 seconds add 50 and 100, and the label reads
    // 75.00 FPS.
    _accumulated += Time::timeScale() / frame;
    ++_frames;
    if (_timeLeft > 0) return;
    if (const Ref<Text> label = GetComponent<Text>()) label->SetText(fmt::format("{:.2f} FPS", _accumulated / _frames));
    _timeLeft = _fpsUpdateInterval;
    _accumulated = 0;
    _frames = 0;
}

void KeshDemo::Describe(Fields& fields) {
    fields.Handler("ShowBanners", this, &KeshDemo::ShowBanners);
    fields.Handler("HideBanners", this, &KeshDemo::HideBanners);
    fields.Handler("ShowInterstitial", this, &KeshDemo::ShowInterstitial);
    fields.Handler("PurchaseRemoveAds", this, &KeshDemo::PurchaseRemoveAds);
}

void KeshDemo::Inject(Injector& inject) {
    GameView::Inject(inject);
    inject(_bannersAds, _requestInterstitialSignal, _storeManager);
}

void KeshDemo::ShowBanners() {
    _bannersAds->Show();
}

void KeshDemo::HideBanners() {
    _bannersAds->Hide();
}

void KeshDemo::ShowInterstitial() {
    _requestInterstitialSignal->Dispatch();
}

void KeshDemo::PurchaseRemoveAds() {
    // The result comes back through OnPurchased, which only logs it.
    _storeManager->BuyItem("NoAds", monetization::CurrencyType::AutoDetect).Then({this, &KeshDemo::OnPurchased});
}

void KeshDemo::OnPurchased(const monetization::BuyItemResult& result) {
    LogInfo("PurchaseRemoveAds - Result:{}", EnumName(result.resultCode));
}

}  // namespace glitzway::devtools
