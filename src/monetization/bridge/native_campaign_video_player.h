#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

namespace glitzway::engine {
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace glitzway::engine

namespace glitzway::monetization {

class OvraNativeCampaign;

/// Plays the native campaign of one location on a piece of the game's own interface: its raw image shows the video,
/// and a tap on its button counts as a click on the campaign. The campaign service starts and stops it; while the SDK
/// is not up yet, it waits for the SDK to be ready and registers then.
class OvraNativeCampaignVideoPlayer : public engine::Behaviour {
public:
    static constexpr const char* kDefaultVideo = "Default.mp4";

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// From the last configuration that succeeded.
    const std::optional<std::string>& VideoId() const { return _videoId; }
    const std::string& CachePath() const { return _cachePath; }
    const std::string& Location() const { return _location; }

    /// `orVideo` plays the test clip, or the package's default video, without asking the SDK.
    bool Play(bool orVideo);
    void Stop();
    bool Configure(const std::string& location);
    bool RegisterToNativeCampaignSerivce();

private:
    engine::Coroutine LoadAndPlay(bool orVideo);
    void RetryRegistration();
    void StopWaitingForOvra();
    void OnClick();
    void OnComplete(engine::Ref<engine::VideoPlayer> player);
    void OnError(engine::Ref<engine::VideoPlayer> player, std::string message);
    void Unsubscribe(engine::VideoPlayer& player);
    engine::VideoPlayer& Player();
    /// Nothing hides the surface.
    void ShowPicture(std::shared_ptr<engine::Texture> picture);
    static engine::Ref<OvraNativeCampaign> Service();

    std::string _location = "homeScreen";
    /// A clip among the package's plain files, for the editor's test mode.
    std::string _editorTestModeOnlyVideo;
    bool _registered = false;
    bool _waitingForOvra = false;
    std::optional<std::string> _videoId;
    std::string _cachePath;
    engine::Ref<engine::RawImage> _videoRawImage;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::CoroutineHandle _loadAndPlay;
};

}  // namespace glitzway::monetization
