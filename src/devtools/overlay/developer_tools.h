#pragma once

#include <string>

#include "core/views/game_view.h"
#include "engine/base/color.h"
#include "monetization/store/i_store_manager.h"

namespace glitzway::engine {
class Text;
}

namespace glitzway::monetization {
class IBannerAds;
struct RequestInterstitialSignal;
}  // namespace glitzway::monetization

namespace glitzway::devtools {

/// A keyboard console for development builds, which alone pass these keys on: Q shows and hides it, T slows time.
class ConsoleZefo : public engine::Behaviour {
public:
    /// Empty while there is none.
    static engine::Ref<ConsoleZefo> instance();
    /// Adds to the console's output, if there is a console.
    static void Write(const std::string& s);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void SlowTime();

private:
    void Update() override;

    float _slowMultiplier = 1;
    engine::Color _active = engine::kWhite, _inactive = engine::kWhite;
    engine::Ref<engine::GameObject> _holder;
    engine::Ref<engine::Text> _output, _slowTimeLabel;
    bool _menuActive = false;
};

/// Frames a second on its label, averaged over an interval. It measures by the real clock, so a paused game reads 0.
class FpsCounterTxt : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("fpsUpdateInterval", _fpsUpdateInterval); }

private:
    void Update() override;

    /// Seconds.
    float _fpsUpdateInterval = 0.5f;
    float _timeLeft = 0;
    float _accumulated = 0;
    int _frames = 0;
};

/// Buttons that try the publishing calls by hand.
class KeshDemo : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void ShowBanners();
    void HideBanners();
    void ShowInterstitial();
    void PurchaseRemoveAds();

private:
    void OnPurchased(const monetization::BuyItemResult& result);

    engine::Injected<monetization::IBannerAds> _bannersAds;
    engine::Injected<monetization::RequestInterstitialSignal> _requestInterstitialSignal;
    engine::Injected<monetization::IStoreManager> _storeManager;
};

}  // namespace glitzway::devtools
