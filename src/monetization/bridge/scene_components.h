#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace glitzway::monetization {

/// Lets a scene show one advert location, and react to it, without code.
class OvraLocationComponent : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void Show();
    bool IsReady() const;

    engine::SceneEvent<> onLoaded, onFailed, onShown, onClosed;

private:
    void ShowSessionStart();

    bool _handleSessionStartAutomatically = false;
    std::string _location;
};

/// The same for rewarded videos.
class OvraRewardedAdsComponent : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// Does nothing unless a video is ready.
    void Show();
    bool IsReady() const;
    bool IsPlaying() const;

    engine::SceneEvent<> onLoaded, onFailed, onShown;
    /// With whether the reward was earned.
    engine::SceneEvent<bool> onClosed;
};

}  // namespace glitzway::monetization
