/*
 * Puts promotional videos into the game's screens in two separate ways. `ShowLocation` and
 * `HideLocation` go to the platform's back end, which on Android passes a rectangle in percent of
 * the screen to the SDK. `Show` and `Hide` are settled by the front itself with the video player
 * registered for the location, and the back end only hears of the outcome through `OnShown` and
 * `OnHide`. A player therefore has to be added with `AddVideoPlayer` before `Show` can succeed.
 */
#include "monetization/bridge/services/native_campaign.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "monetization/bridge/native_campaign_video_player.h"
#include "monetization/bridge/platforms/back_ends.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

constexpr std::string_view kNoRect =
    "OvraNativeCampaign::ShowLocation: uiRect/camera is null. Will not display location - ";

/// Sends the rectangle in the SDK's terms.
bool ShowOverRect(IOvraNativeCampaign& campaign, const std::string& location, Ref<RectTransform> uiRect,
                  Ref<Camera> camera) {
    // Both are dereferenced below, so a missing one ends the call here with an error in the log
    // and the back end is not asked.
    if (!uiRect || !camera) {
        LogError("{}{}", kNoRect, location);
        return false;
    }
    // The position of the transform is the rectangle's pivot, which is the point the percentages
    // are measured to. It need not be the centre or a corner.
    const Vec3 screenPoint = camera->WorldToScreenPoint(uiRect->transform().position());
    // The canvas is looked for on the topmost object only. Its scale factor turns canvas units
    // into pixels; without a canvas there, the size is taken to be in pixels already.
    const Ref<Canvas> canvas = uiRect->transform().root().gameObject().GetComponent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const CampaignRect rect =
        ToCampaignRect(Vec2(screenPoint), uiRect->size(), scale, Screen::size(), uiRect->transform().eulerAngles().z);
    // Goes through the virtual overload that takes numbers, so the back end's own checks apply to
    // this path too.
    return campaign.ShowLocation(location, rect.x, rect.y, rect.width, rect.height, rect.angle);
}

class AndroidOvraNativeCampaign : public AndroidBackEnd<IOvraNativeCampaignInternal> {
public:
    AndroidOvraNativeCampaign() : AndroidBackEnd("getNativeCampaign") {}

    // Only converts the rectangle. The test for the Java object is made in the overload below,
    // which `ShowOverRect` calls back.
    bool ShowLocation(const std::string& location, Ref<RectTransform> uiRect, Ref<Camera> camera) override {
        return ShowOverRect(*this, location, uiRect, camera);
    }

    bool ShowLocation(const std::string& location, float x, float y, float width, float height, float angle) override {
        if (!Has()) return false;
        return java.Ask(false, "showLocation", location, x, y, width, height, angle);
    }

    bool Show(const std::string&) override { return false; }
    bool HideLocation(const std::string& location) override {
        // `Has` must stand first: when the Java object is missing it logs that, and `&&` keeps the
        // call from being made.
        return Has() && java.Ask(false, "hideLocation", location);
    }
    // On this back end both ways of hiding end in the same Java call.
    bool Hide(const std::string& location) override { return HideLocation(location); }
    bool IsReady(const std::string& location) override {
        return Has("IsReady") && java.Ask(false, "isReady", location);
    }

    std::optional<std::string> GetVideoProperties(const std::string& location) override {
        // A missing Java object gives an empty optional, which the front passes on as having no
        // properties.
        if (!Has("GetVideoProperties")) return std::nullopt;
        return java.Ask(JavaText(), "getProperties", location);
    }

    void OnShown(const std::string& videoId, const std::string& location) override {
        // Without the Java object the report is logged as undeliverable and dropped. It is not
        // kept for later.
        if (Has("OnShown")) java.Send("onShown", videoId, location);
    }
    void OnHide(const std::string& videoId) override {
        if (Has("OnHide")) java.Send("onHidden", videoId);
    }
    void OnClick(const std::string& videoId) override {
        if (Has("OnClick")) java.Send("onClicked", videoId);
    }

private:
    /// Whether the Java object is there; if not, says so for the operation.
    bool Has(std::string_view operation = {}) {
        if (java.GetEngineJavaObject()) return true;
        if (operation.empty()) {
            LogInfo("AndroidOvraNativeCampaign:: _nativeCampaignObject is null");
        } else {
            LogInfo("AndroidOvraNativeCampaign::{}: _nativeCampaignObject is null", operation);
        }
        return false;
    }
};

/// The editor has no campaigns: it places nothing and has nothing ready.
class EngineOvraNativeCampaign : public IOvraNativeCampaignInternal {
    // Answers true without looking at the rectangle or the camera, so the null check and its error
    // message do not occur in the editor.
    bool ShowLocation(const std::string&, Ref<RectTransform>, Ref<Camera>) override { return true; }
    bool ShowLocation(const std::string&, float, float, float, float, float) override { return false; }
    bool Show(const std::string&) override { return false; }
    bool HideLocation(const std::string&) override { return true; }
    bool Hide(const std::string&) override { return false; }
    bool IsReady(const std::string&) override { return false; }
    std::optional<std::string> GetVideoProperties(const std::string&) override { return std::nullopt; }
    void OnShown(const std::string&, const std::string&) override {}
    void OnHide(const std::string&) override {}
    void OnClick(const std::string&) override {}
};

/// A placeholder until iOS campaigns exist.
class IPhoneOvraNativeCampaign : public IOvraNativeCampaignInternal {
    // The answer is false either way. The check only makes a forgotten reference visible in the
    // log, with the same text as on Android.
    bool ShowLocation(const std::string& location, Ref<RectTransform> uiRect, Ref<Camera> camera) override {
        if (!uiRect || !camera) LogError("{}{}", kNoRect, location);
        return false;
    }
    bool ShowLocation(const std::string&, float, float, float, float, float) override { return false; }
    bool Show(const std::string&) override { return false; }
    bool HideLocation(const std::string&) override { return false; }
    bool Hide(const std::string&) override { return false; }
    bool IsReady(const std::string&) override { return false; }
    std::optional<std::string> GetVideoProperties(const std::string&) override { return "What"; }
    void OnShown(const std::string&, const std::string&) override {}
    void OnHide(const std::string&) override {}
    void OnClick(const std::string&) override {}
};

}  // namespace

// Pixels from the bottom left become percent from the top left, which is why y is subtracted from
// 100. The angle changes sign because the SDK counts clockwise. On a 1000 by 2000 screen, a point
// at (500, 500) with size 200 by 100, scale 2 and rotation 30 gives x 50, y 100 - 25 = 75, width
// 400 / 1000 = 40, height 200 / 2000 = 10 and angle -30. Nothing is clamped, so a rectangle partly
// off the screen may yield values below 0 or above 100. Neither side of `screenSize` may be 0, as
// both are divisors.
CampaignRect ToCampaignRect(Vec2 screenPoint, Vec2 size, float scale, Vec2 screenSize, float rotationZ) {
    return {.x = screenPoint.x / screenSize.x * 100,
            .y = 100 - screenPoint.y / screenSize.y * 100,
            .width = size.x * scale / screenSize.x * 100,
            .height = size.y * scale / screenSize.y * 100,
            .angle = -rotationZ};
}

// Takes sole ownership of the back end. It must not be null, since the forwarding methods use it
// unchecked.
OvraNativeCampaign::OvraNativeCampaign(std::unique_ptr<IOvraNativeCampaignInternal> impl) : _impl(std::move(impl)) {}

// Defined here because the header only declares `OvraNativeCampaignVideoPlayer`, while its full
// definition is included in this file.
OvraNativeCampaign::~OvraNativeCampaign() = default;

bool OvraNativeCampaign::ShowLocation(const std::string& location, Ref<RectTransform> uiRect, Ref<Camera> camera) {
    return _impl->ShowLocation(location, uiRect, camera);
}

bool OvraNativeCampaign::ShowLocation(const std::string& location, float xPosition, float yPosition, float width,
                                      float height, float angle) {
    return _impl->ShowLocation(location, xPosition, yPosition, width, height, angle);
}

bool OvraNativeCampaign::HideLocation(const std::string& location) {
    return _impl->HideLocation(location);
}

bool OvraNativeCampaign::IsReady(const std::string& location) {
    return _impl->IsReady(location);
}

// Does not use the back end's `Show`. It succeeds only if the location has a player and that
// player agrees to play.
bool OvraNativeCampaign::Show(const std::string& location) {
    const auto found = _engineVideoPlayers.find(location);
    // An entry can exist with an empty reference, which counts as having no player.
    if (found == _engineVideoPlayers.end() || !found->second) {
        LogWarning("OvraNativeCampaign::Show: {} there is no video player for this location in the scene.", location);
        return false;
    }
    LogInfo("OvraNativeCampaign::Show: {} will be played with the Engine video player since it was implemented.",
            location);
    // A copy of the reference, so the rest of the method no longer depends on the map entry or the
    // iterator.
    const Ref<OvraNativeCampaignVideoPlayer> player = found->second;
    // The player is told whether the editor's back end is in use, because that one never supplies
    // video properties.
    if (!player->Play(IsEditorBackEnd())) {
        LogWarning("OvraNativeCampaign::Show:videoPlayer {} returned false, so returning false.",
                   player->gameObject().name());
        return false;
    }
    // Reported only after playing has begun, and only if the player has a video id, since the SDK
    // knows the video by that id. A player without one still counts as shown.
    if (player->VideoId()) OnShown(*player->VideoId(), location);
    return true;
}

// The counterpart of `Show`. It answers true whenever the location has a player, whether or not
// that player was running.
bool OvraNativeCampaign::Hide(const std::string& location) {
    const auto found = _engineVideoPlayers.find(location);
    if (found == _engineVideoPlayers.end() || !found->second) {
        LogWarning("OvraNativeCampaign::Hide: {} there is no video player for this location in the scene.", location);
        return false;
    }
    LogInfo("OvraNativeCampaign::Hide: {} Engine video player will stop playing since it was implemented.", location);
    const Ref<OvraNativeCampaignVideoPlayer> player = found->second;
    player->Stop();
    // The id is read after `Stop`, so the SDK hears of the hiding only if the player still holds
    // its id at that point.
    if (player->VideoId()) OnHide(*player->VideoId());
    return true;
}

// Three cases end in an empty optional: the back end has no text, the text does not parse, or it
// parses to something other than an object. For example, `[1]` is valid JSON but fails `is_object`
// and falls through to the last line.
std::optional<Json> OvraNativeCampaign::GetVideoProperties(const std::string& location) {
    const std::optional<std::string> text = _impl->GetVideoProperties(location);
    // Logged before any check, so that text which is rejected below can still be seen in the log.
    LogInfo("OvraNativeCampaign::GetVideoProperties: location - {} properties - {}", location, text.value_or(""));
    if (!text) return std::nullopt;
    try {
        Json properties = ParseJson(*text);
        if (properties.is_object()) return properties;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

void OvraNativeCampaign::OnShown(const std::string& videoId, const std::string& location) {
    LogInfo("OvraNativeCampaign::OnShown: {}", videoId);
    _impl->OnShown(videoId, location);
}

void OvraNativeCampaign::OnHide(const std::string& videoId) {
    LogInfo("OvraNativeCampaign::OnHide: {}", videoId);
    _impl->OnHide(videoId);
}

void OvraNativeCampaign::OnClick(const std::string& videoId) {
    LogInfo("OvraNativeCampaign::OnClick: {}", videoId);
    _impl->OnClick(videoId);
}

void OvraNativeCampaign::AddVideoPlayer(const std::string& location, Ref<OvraNativeCampaignVideoPlayer> player) {
    // The subscript creates an empty slot for a new location. Adding the same player twice changes
    // nothing, and a slot whose reference has become empty may be filled again. The exception is
    // thrown only for a slot that was already filled, so a refused call leaves the map as it was.
    Ref<OvraNativeCampaignVideoPlayer>& slot = _engineVideoPlayers[location];
    if (slot && slot != player) {
        throw std::invalid_argument("OvraNativeCampaign::AddVideoPlayer: " + location + " has a video player already.");
    }
    slot = player;
}

// Goes by location alone and does not ask which player is registered. Removing a location that has
// none does nothing.
void OvraNativeCampaign::RemoveVideoPlayer(const std::string& location) {
    _engineVideoPlayers.erase(location);
}

// The test has to live in this file, as the editor's class is hidden in the anonymous namespace
// above.
bool OvraNativeCampaign::IsEditorBackEnd() const {
    return dynamic_cast<const EngineOvraNativeCampaign*>(_impl.get()) != nullptr;
}

std::unique_ptr<IOvraService> CreateOvraNativeCampaign() {
    // The fourth template argument asks for the back end as `IOvraNativeCampaignInternal`, which
    // the front's constructor requires; the front then becomes the service that callers receive.
    return std::make_unique<OvraNativeCampaign>(
        CreateBackEnd<AndroidOvraNativeCampaign, EngineOvraNativeCampaign, IPhoneOvraNativeCampaign,
                      IOvraNativeCampaignInternal>("OvraNativeCampaign"));
}

}  // namespace glitzway::monetization
