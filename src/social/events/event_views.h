#pragma once

#include <string>

#include "core/views/game_view.h"

namespace glitzway::data {
class SocialStateModel;
}
namespace glitzway::engine {
class InputField;
class RawImage;
}  // namespace glitzway::engine
namespace glitzway::server {
class NetworkCheck;
class RemoteImageService;
}  // namespace glitzway::server

/// These views read the events once, as they start. One that finds no event to show logs that and stays as it is.
namespace glitzway::social {

class EventSystemService;

/// The available event's banner and prize, which are its first two assets.
class EventAvailableView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    /// For a subclass whose banner can be tapped.
    virtual void RegisterToEvent() {}

private:
    engine::Injected<EventSystemService> _eventSystemService;
    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Ref<engine::RawImage> _bannerImage;
    engine::Ref<engine::RawImage> _prizeImage;
};

/// The banner of the event that the player has joined.
class EventCurentView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    /// Draws one of the event's levels and logs it. Nothing plays an event's levels.
    void Go();

private:
    engine::Injected<EventSystemService> _eventSystemService;
    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Ref<engine::RawImage> _bannerImage;
    std::string _eventId;
};

/// Joins the available event under the name that the player types.
class EventPlayerNameView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    /// Does nothing without a connection, or with a name that is empty, one blank or too long.
    void OnClick();

private:
    engine::Injected<EventSystemService> _eventSystemService;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Ref<engine::InputField> _nameTextInput;
    std::string _eventId;
};

/// Logs which of the event screens applies now.
class EventExtendedView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void CheckEvents();

private:
    engine::Injected<EventSystemService> _eventSystemService;
};

}  // namespace glitzway::social
