#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace glitzway::engine {
class InputField;
}

// Small components for the bridge's test scenes, each trying one feature of the SDK by hand. The game uses none.
namespace glitzway::monetization {

/// Turns about its own vertical axis, so that a campaign playing over the scene is seen to leave it running.
class NativeCampaignDemoSceneCubeRotator : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("speed", _speed); }
    void Update() override;

private:
    /// Degrees a second.
    float _speed = 2;
};

/// Leaves two bread crumbs for the crash reports once the SDK is ready, then crashes on purpose.
class OVRACrashToolDemo : public engine::Behaviour {
public:
    static constexpr float kSecondsBeforeTheCrash = 10;

    void Awake() override;

private:
    void OnOvraReady();
    engine::Coroutine LeaveCrumbsAndCrash();
};

/// Buttons for the rate-us rules.
class RateUsDemo : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void onAddSatisfactionPointClick();
    void onAddLargeSatClick();
    void onShouldShowClick();
    void onShowClick();
    void onNeverShowClick();
};

/// Reports one purchase to the attribution service as soon as the SDK is up.
class AppsFlyerDemoScript : public engine::Behaviour {
public:
    void Start() override;
};

/// Shows and hides the campaign of the location typed into its field, or of the home screen.
class NativeCampaignDemoScene : public engine::Behaviour {
public:
    static constexpr const char* kDefaultLocation = "homeScreen";

    void Describe(engine::Fields& fields) override;
    void Start() override;

    void onShowClick();
    void onHideClick();

private:
    std::string Location() const;

    engine::Ref<engine::InputField> _input;
};

}  // namespace glitzway::monetization
