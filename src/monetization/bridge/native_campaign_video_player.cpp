/*
 * Connects a raw image, a video player and a button to the native campaign service for one
 * location. Enabling registers the component, or leaves it waiting for the hub's ready event, and
 * disabling undoes both. Play reads the video's properties from the service, builds the file path,
 * and starts a coroutine that prepares the player, hands its texture to the image and plays. A
 * failed preparation ends that coroutine through the error handler.
 */
#include "monetization/bridge/native_campaign_video_player.h"

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/video/video_player.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/services/native_campaign.h"

namespace glitzway::monetization {

using namespace engine;

namespace {

/// Where the SDK keeps the videos that it has downloaded.
std::filesystem::path TemporaryCacheFolder() {
    return Application::dataFolder() / "cache";
}

}  // namespace

void OvraNativeCampaignVideoPlayer::Describe(Fields& fields) {
    fields("location", _location);
    fields("editorTestModeOnlyVideo", _editorTestModeOnlyVideo);
}

Ref<OvraNativeCampaign> OvraNativeCampaignVideoPlayer::Service() {
    return OVRAMgr::Instance().GetNativeCampaign().As<OvraNativeCampaign>();
}

// The result says whether the service exists, not whether this player got the location. A location
// already taken also gives true, so the caller doesn't wait for a retry that could not help.
bool OvraNativeCampaignVideoPlayer::RegisterToNativeCampaignSerivce() {
    const Ref<OvraNativeCampaign> service = Service();
    if (!service) return false;
    if (_registered) return true;
    try {
        service->AddVideoPlayer(_location, this);
    } catch (const std::invalid_argument& error) {
        // Another player serves the location; this one stays out of the way.
        LogError("OvraNativeCampaignVideoPlayer::Register: {}", error.what());
        return true;
    }
    // Set only once the service has accepted the player. OnDisable relies on it to remove nothing
    // but its own registration, and a second call stops at the check above instead of adding the
    // click handler twice.
    _registered = true;
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick += {this, &OvraNativeCampaignVideoPlayer::OnClick};
    return true;
}

void OvraNativeCampaignVideoPlayer::OnEnable() {
    // Keeps the image hidden until there is a video to show, but leaves one that is already
    // playing alone.
    if (!_videoPlayer || !_videoPlayer->isPlaying()) ShowPicture(nullptr);
    if (RegisterToNativeCampaignSerivce()) return;
    LogInfo(
        "OvraNativeCampaignVideoPlayer::OnEnable: native campaign video player is implemnted, but service is not "
        "initiated. Will try again when ovra is initiated");
    // The flag lets the handler be added only once, however often enabling fails before the SDK is
    // up.
    if (!std::exchange(_waitingForOvra, true)) {
        OvraEventSystem::Instance()->onOvraReady += {this, &OvraNativeCampaignVideoPlayer::RetryRegistration};
    }
}

void OvraNativeCampaignVideoPlayer::RetryRegistration() {
    // After a failure the subscription stays, so the next ready event tries again.
    if (RegisterToNativeCampaignSerivce()) return StopWaitingForOvra();
    LogError(
        "OvraNativeCampaignVideoPlayer::OnEnable: native campaign video player is implemnted, but service is not "
        "initiated.");
}

void OvraNativeCampaignVideoPlayer::StopWaitingForOvra() {
    if (!std::exchange(_waitingForOvra, false)) return;
    if (const Ref<OvraEventSystem> hub = OvraEventSystem::Instance()) {
        hub->onOvraReady -= {this, &OvraNativeCampaignVideoPlayer::RetryRegistration};
    }
}

void OvraNativeCampaignVideoPlayer::OnDisable() {
    StopWaitingForOvra();
    // Read and cleared in one step; the old value decides below whether the service has anything
    // to undo for this player.
    const bool wasRegistered = std::exchange(_registered, false);
    const Ref<OvraNativeCampaign> service = Service();
    // Hide is sent while the player is still registered for the location; the removal comes last.
    if (service && wasRegistered && _videoPlayer && _videoPlayer->isPlaying()) service->Hide(_location);
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick -= {this, &OvraNativeCampaignVideoPlayer::OnClick};
    if (service && wasRegistered) service->RemoveVideoPlayer(_location);
}

void OvraNativeCampaignVideoPlayer::OnClick() {
    if (const Ref<OvraNativeCampaign> service = Service()) service->OnClick(_videoId.value_or(""));
}

// The id and path change only after all checks have passed, so a failed call keeps the values of
// the last good one.
bool OvraNativeCampaignVideoPlayer::Configure(const std::string& location) {
    LogInfo("OvraNativeCampaignVideoPlayer::Load location - {}", location);
    const Ref<OvraNativeCampaign> service = Service();
    const std::optional<Json> properties = service ? service->GetVideoProperties(location) : std::nullopt;
    if (!properties) {
        LogError("OvraNativeCampaignVideoPlayer::Load got null properties");
        return false;
    }
    const auto videoId = properties->find("videoId");
    const auto path = properties->find("path");
    if (videoId == properties->end() || !videoId->is_string() || path == properties->end() || !path->is_string()) {
        LogError("OvraNativeCampaignVideoPlayer::Load could not parse properties");
        return false;
    }
    // Without a word on where the file is, it is one that the SDK downloaded.
    const auto localFile = properties->find("localFile");
    // A missing or non-boolean flag counts as false. For the path "a.mp4", true gives a.mp4 in the
    // files folder, and anything else gives cache/a.mp4 in the data folder.
    const bool isLocal = localFile != properties->end() && localFile->is_boolean() && localFile->get<bool>();
    _videoId = videoId->get<std::string>();
    const std::string file = path->get<std::string>();
    _cachePath = ((isLocal ? Application::filesFolder() : TemporaryCacheFolder()) / file).string();
    LogInfo("OvraNativeCampaignVideoPlayer::Load loading videoId = {} videoPath = {} cachePath = {}", *_videoId, file,
            _cachePath);
    return true;
}

// True means that loading has begun, not that the video plays; a later error is only logged. When
// the configuration fails, a video already running is left as it is.
bool OvraNativeCampaignVideoPlayer::Play(bool orVideo) {
    if (!orVideo && !Configure(_location)) return false;
    // Ends a load still in progress, so that two routines don't drive the same player.
    StopCoroutine(_loadAndPlay);
    _loadAndPlay = StartCoroutine(LoadAndPlay(orVideo));
    return true;
}

Coroutine OvraNativeCampaignVideoPlayer::LoadAndPlay(bool orVideo) {
    VideoPlayer& player = Player();
    // The default for both file cases; only the test clip switches the source afterwards.
    player.SetSource(VideoPlayer::Source::Url);
    if (!orVideo) {
        player.SetUrl(_cachePath);
    } else if (!_editorTestModeOnlyVideo.empty()) {
        player.SetSource(VideoPlayer::Source::VideoClip);
        player.SetClip(_editorTestModeOnlyVideo);
    } else {
        player.SetUrl((Application::filesFolder() / kDefaultVideo).string());
    }
    player.prepareCompleted += {this, &OvraNativeCampaignVideoPlayer::OnComplete};
    player.errorReceived += {this, &OvraNativeCampaignVideoPlayer::OnError};
    player.Prepare();

    // An error ends this routine from `OnError`.
    while (!player.isPrepared()) co_yield NextFrame{};

    LogInfo("OvraNativeCampaignVideoPlayer::LoadAndPlay video is perpared and called to play");
    // The texture is taken only after preparation, and the image is enabled with it just before
    // playback starts.
    ShowPicture(player.texture());
    player.Play();
}

void OvraNativeCampaignVideoPlayer::Unsubscribe(VideoPlayer& player) {
    player.prepareCompleted -= {this, &OvraNativeCampaignVideoPlayer::OnComplete};
    player.errorReceived -= {this, &OvraNativeCampaignVideoPlayer::OnError};
}

// Only detaches the handlers of this load. Playback is started by LoadAndPlay, which sees
// isPrepared for itself.
void OvraNativeCampaignVideoPlayer::OnComplete(Ref<VideoPlayer> player) {
    Unsubscribe(*player);
    LogInfo("OvraNativeCampaignVideoPlayer::OnComplete");
}

void OvraNativeCampaignVideoPlayer::OnError(Ref<VideoPlayer> player, std::string message) {
    Unsubscribe(*player);
    // Without this the coroutine would go on waiting each frame for a preparation that has failed.
    StopCoroutine(std::exchange(_loadAndPlay, nullptr));
    LogError("OvraNativeCampaignVideoPlayer::OnError: {}", message);
}

void OvraNativeCampaignVideoPlayer::Stop() {
    Player().Stop();
    ShowPicture(nullptr);
}

// Null hides the image, a texture shows it. Without a raw image on the object the call does
// nothing, and the next call looks for one again.
void OvraNativeCampaignVideoPlayer::ShowPicture(std::shared_ptr<Texture> picture) {
    if (!_videoRawImage) _videoRawImage = GetComponent<RawImage>();
    if (!_videoRawImage) return;
    // A raw image without a picture would be a white box.
    _videoRawImage->SetEnabled(picture != nullptr);
    _videoRawImage->SetTexture(std::move(picture));
}

// Takes the object's own player if it has one and adds one otherwise. Either way it is set to loop
// and not to start by itself, because LoadAndPlay decides when to play.
VideoPlayer& OvraNativeCampaignVideoPlayer::Player() {
    if (!_videoPlayer) {
        _videoPlayer = GetComponent<VideoPlayer>();
        if (!_videoPlayer) _videoPlayer = gameObject().AddComponent<VideoPlayer>();
        _videoPlayer->playOnAwake = false;
        _videoPlayer->isLooping = true;
    }
    return *_videoPlayer;
}

}  // namespace glitzway::monetization
