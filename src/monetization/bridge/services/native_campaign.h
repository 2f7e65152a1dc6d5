#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/types/json_text.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::engine {
class Camera;
class RectTransform;
}  // namespace glitzway::engine

namespace glitzway::monetization {

class OvraNativeCampaignVideoPlayer;

/// A promotional video inside the game's own screens, at a named location. Either the SDK draws it over a rectangle
/// of the screen, or a video player placed in the scene for that location plays its file.
class IOvraNativeCampaign : public IOvraService {
public:
    /// Over the rectangle, as the camera draws it.
    virtual bool ShowLocation(const std::string& location, engine::Ref<engine::RectTransform> uiRect,
                              engine::Ref<engine::Camera> camera) = 0;
    /// Position (the pivot) and size in percent of the screen, from its top left; degrees clockwise.
    virtual bool ShowLocation(const std::string& location, float xPosition, float yPosition, float width, float height,
                              float angle) = 0;
    /// On the location's video player in the scene.
    virtual bool Show(const std::string& location) = 0;
    virtual bool HideLocation(const std::string& location) = 0;
    virtual bool Hide(const std::string& location) = 0;
    virtual bool IsReady(const std::string& location) = 0;
};

/// What a platform's back end adds: the campaign's video, and what became of it.
class IOvraNativeCampaignInternal : public IOvraNativeCampaign {
public:
    /// A JSON object with "videoId", "path" and "localFile", or nothing.
    virtual std::optional<std::string> GetVideoProperties(const std::string& location) = 0;
    virtual void OnShown(const std::string& videoId, const std::string& location) = 0;
    virtual void OnHide(const std::string& videoId) = 0;
    virtual void OnClick(const std::string& videoId) = 0;
};

/// The front that the game's scenes see. It keeps one video player for each location.
class OvraNativeCampaign : public IOvraNativeCampaign {
public:
    explicit OvraNativeCampaign(std::unique_ptr<IOvraNativeCampaignInternal> impl);
    ~OvraNativeCampaign() override;

    bool ShowLocation(const std::string& location, engine::Ref<engine::RectTransform> uiRect,
                      engine::Ref<engine::Camera> camera) override;
    bool ShowLocation(const std::string& location, float xPosition, float yPosition, float width, float height,
                      float angle) override;
    bool Show(const std::string& location) override;
    bool HideLocation(const std::string& location) override;
    bool Hide(const std::string& location) override;
    bool IsReady(const std::string& location) override;

    /// Nothing when the SDK has no campaign there, or says something that is no JSON object.
    std::optional<engine::Json> GetVideoProperties(const std::string& location);
    void OnShown(const std::string& videoId, const std::string& location);
    void OnHide(const std::string& videoId);
    void OnClick(const std::string& videoId);

    /// Throws when the location has a player already.
    void AddVideoPlayer(const std::string& location, engine::Ref<OvraNativeCampaignVideoPlayer> player);
    void RemoveVideoPlayer(const std::string& location);

    /// Whether the back end is the editor's, which has no campaigns of its own to play.
    bool IsEditorBackEnd() const;

private:
    std::unique_ptr<IOvraNativeCampaignInternal> _impl;
    std::map<std::string, engine::Ref<OvraNativeCampaignVideoPlayer>> _engineVideoPlayers;
};

/// The percentages of `ShowLocation` for a rectangle whose pivot the camera puts at `screenPoint` (pixels from the
/// bottom left), of `size` canvas units at canvas scale `scale`, turned by `rotationZ` degrees.
struct CampaignRect {
    float x, y, width, height, angle;
};
CampaignRect ToCampaignRect(engine::Vec2 screenPoint, engine::Vec2 size, float scale, engine::Vec2 screenSize,
                            float rotationZ);

std::unique_ptr<IOvraService> CreateOvraNativeCampaign();

}  // namespace glitzway::monetization
