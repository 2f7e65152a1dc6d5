/*
 * Connects the game's banner interface to the SDK. Calls go out through the service, while news
 * comes back through the hub's events, which `PostConstruct` subscribes to and which become
 * signals and resolved promises. Whether a banner is showing is known only from those events, not
 * from the calls.
 */
#include "monetization/adverts/ovra_banner_ads_provider.h"

#include "engine/input/screen.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {
namespace {

using engine::Screen;

constexpr float kUnitsPerInch = 160;
constexpr float kHeightWithoutService = 0.01f;

// Looked up afresh for each call and possibly empty, so callers test it.
engine::Ref<IOvraBanners> Service() {
    return OVRAMgr::Instance().GetBannersService();
}

}  // namespace

void OVraBannerAdsProvider::Inject(engine::Injector& inject) {
    inject(_bannerAdsShownSignal, _bannerAdsHiddenSignal, _bannerAdsWillDisplaySignal, _bannerAdsClosedSignal);
}

void OVraBannerAdsProvider::PostConstruct() {
    OvraEventSystem& hub = *OvraEventSystem::Instance();
    hub.onBannerShownEvent += {this, &OVraBannerAdsProvider::OnShown};
    hub.onBannerHiddenEvent += {this, &OVraBannerAdsProvider::OnHidden};
    hub.onBannerCloseEvent += {this, [this] { _bannerAdsClosedSignal->Dispatch(); }};
    hub.onBannerWillDisplayEvent += {this, [this] { _bannerAdsWillDisplaySignal->Dispatch(); }};
}

engine::Promise<> OVraBannerAdsProvider::Show() {
    engine::LogInfo("OVraBannerAdsProvider: showing banner ads");
    // Copied before the call: should the SDK report back during it, `OnShown` would already have
    // put a new promise in the member, and the caller would wait for the next showing. Without a
    // service the promise stays pending.
    const engine::Promise<> shown = _showBannersPromise;
    if (const auto service = Service()) service->Show();
    return shown;
}

engine::Promise<> OVraBannerAdsProvider::Hide() {
    engine::LogInfo("OVraBannerAdsProvider: hiding banner ads");
    const engine::Promise<> hidden = _hideBannersPromise;
    if (const auto service = Service()) service->Hide();
    return hidden;
}

bool OVraBannerAdsProvider::IsActive() {
    const auto service = Service();
    return service && service->IsActive();
}

bool OVraBannerAdsProvider::IsAlignedToTop() {
    const auto service = Service();
    return service && service->IsAlignedToTop();
}

float OVraBannerAdsProvider::GetAdHeight() {
    const auto service = Service();
    return service ? service->GetAdHeight() : kHeightWithoutService;
}

float OVraBannerAdsProvider::GetAdHeightInPercentage() {
    const float height = GetAdHeight();
    // A banner of 50 units at 320 dots per inch has scale 2, so 100 pixels; on a screen 2000 high
    // the share is 0.05.
    const float scale = Screen::dpi() / kUnitsPerInch;
    const float share = scale * height / static_cast<float>(Screen::height());
    engine::LogInfo(" ScreenDPI: {} BannerScale: {} Banner Height: {} Screen Height: {} Banner Percent:  {}",
                    Screen::dpi(), scale, height, Screen::height(), share);
    return share;
}

void OVraBannerAdsProvider::OnShown() {
    // Set before the dispatch, because listeners such as `AdjustToBannersHeightView` ask
    // `IsShowing` at once.
    _isShowingBanners = true;
    // A fresh promise is in place before the old one resolves, so a `Show` made in response gets
    // one that is still open.
    std::exchange(_showBannersPromise, {}).Resolve();
    _bannerAdsShownSignal->Dispatch();
}

void OVraBannerAdsProvider::OnHidden() {
    _isShowingBanners = false;
    std::exchange(_hideBannersPromise, {}).Resolve();
    _bannerAdsHiddenSignal->Dispatch();
}

}  // namespace glitzway::monetization
