#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/lighting.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/viewpoint.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {

/// Takes a picture along its object's z axis in every frame that is drawn. Screen points are in pixels and viewport
/// points in 0..1, both from the bottom left, with z the distance ahead of the camera. Conversions ignore the bend.
class Camera : public Behaviour {
public:
    /// What the picture starts from. `Depth` keeps the earlier cameras' picture behind it; `Nothing` mingles with it.
    enum class Clear { Sky, Color, Depth, Nothing };
    friend void DescribeEnum(EnumNames<Clear>& names) { names.InOrder({"Sky", "Color", "Depth", "Nothing"}); }

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> main();
    /// The enabled cameras in the order in which they draw.
    static std::vector<Ref<Camera>> all();
    /// The same, for those who ask in every frame.
    static void ListAll(std::vector<Ref<Camera>>& cameras);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Takes over another camera's settings, target and place in the world.
    void CopyFrom(const Camera& other);
    /// Draws into the target texture now, enabled or not; does nothing without one. While nothing draws the game yet,
    /// the picture is taken before the first frame that is drawn, as the world then stands.
    void Render();
    /// Those that asked for a picture before any frame was drawn, once each; the list is emptied.
    static std::vector<Ref<Camera>> TakeAwaitingFirstFrame();

    /// Moves from the present look to a new `lighting` over some seconds of game time.
    void BlendLighting(std::shared_ptr<Lighting> to, float seconds);
    const Lighting& presentLighting() const;

    /// Its part of the screen, or of its target texture.
    Rect pixelRect() const;
    float aspect() const;
    Viewpoint viewpoint() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// Where a box of the world shows, as the rectangle around its corners; none when some of it is behind the lens.
    std::optional<Rect> WorldToViewportRect(const Bounds& box) const;
    std::optional<Rect> WorldToScreenRect(const Bounds& box) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Higher draws later; equals go in the order they were enabled.
    float depth = 0;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    /// Its part of the screen, in fractions.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask cullingMask = LayerMask::Everything();
    /// The layers that may be touched through it.
    LayerMask eventMask = LayerMask::Everything();

    bool orthographic = false;
    /// From the bottom of the picture to its top.
    float fieldOfView = 60;
    /// Half the picture's height.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 200;

    /// With none, a studio's.
    std::shared_ptr<Lighting> lighting;
    bool bend = true;
    /// With none, it draws on the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Drawing on the screen, it takes its picture once, as the world then stands, and shows that picture again in
    /// every frame after, until this is set back: for a world that stands behind a panel, at the cost of one picture.
    bool still = false;

private:
    struct Blend {
        Lighting from, present;
        float seconds = 0, elapsed = 0;
    };

    /// Half the size of what it sees at a distance.
    Vec2 HalfViewAt(float distance) const;
    const Lighting& settledLighting() const;

    Blend _blend;
};

/// Where points and boxes of the world show to a camera as it is now, with what each needs of the camera worked out
/// once: for those that project many a frame.
class WorldProjector {
public:
    explicit WorldProjector(const Camera& camera);

    /// The camera's.
    Vec3 position() const { return _lens; }
    /// As `Camera::WorldToViewportPoint`.
    Vec3 ViewportPoint(Vec3 point) const;
    /// As `Camera::WorldToViewportRect` and `Camera::WorldToScreenRect`.
    std::optional<Rect> ViewportRect(const Bounds& box) const;
    std::optional<Rect> ScreenRect(const Bounds& box) const;
    /// Whether all of the box lies before the lens, where `ViewportRect` has a rectangle for it.
    bool IsAhead(const Bounds& box) const;
    /// Whether none of the box lies before the lens: nothing within it shows in the picture.
    bool IsBehind(const Bounds& box) const;
    /// Whether all of the box lies before the lens and shows below a height of the viewport, as `ViewportRect` would
    /// find it, though with no corner projected: what shows below a line of the picture lies on one side of the plane
    /// through the lens and that line.
    bool ShowsBelow(const Bounds& box, float height) const;

private:
    glm::mat3 _toLocal;
    Vec3 _lens;
    Rect _pixels;
    float _aspect, _slope;
    std::optional<float> _orthographicSize;
};

}  // namespace glitzway::engine
