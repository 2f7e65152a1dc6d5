/*
 * Keeps the list of enabled cameras, blends their lighting, and converts points between world,
 * viewport and screen. The conversions rest on one measure, half the size of the view at a
 * distance, rather than on the projection matrix. `WorldProjector` repeats that arithmetic on
 * values taken once from a camera, and tests boxes against planes of the view. The enabled list,
 * the pictures asked for before the first frame and the fallback lighting are shared by all
 * cameras.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/world_bend.h"
#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
/// Keeps what is divided by a size from being divided by zero.
constexpr float kSmallestView = 1e-5f;

/// Half the size of what a camera sees at a distance, given its aspect, the tangent of half its field of view, and
/// its size if it is orthographic.
Vec2 HalfView(float distance, float aspect, float slope, std::optional<float> orthographicSize) {
    const float half = orthographicSize ? *orthographicSize : distance * slope;
    // Only sizes closer to zero than the limit are replaced. A negative distance otherwise keeps
    // its sign, so a point behind the lens comes out mirrored about the middle of the view.
    return Vec2(aspect, 1) * (std::abs(half) < kSmallestView ? kSmallestView : half);
}

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    std::vector<Ref<Camera>> awaitingFirstFrame;
    Lighting studio;
};

}  // namespace

Ref<Camera> Camera::main() {
    // Goes in the order of enabling, whatever the depths, and gives an empty reference when no
    // camera has the tag.
    for (const Ref<Camera>& camera : Static<Cameras>().enabled) {
        if (camera->gameObject().tag() == kMainTag) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras;
    ListAll(cameras);
    return cameras;
}

void Camera::ListAll(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& camera : Static<Cameras>().enabled) {
        // Inserting after the equals keeps the order of enabling among them: depths 0, 1, 0 list
        // the first, the third, then the second. Clearing the caller's vector keeps its storage
        // for the next frame.
        cameras.insert(
            std::ranges::upper_bound(cameras, camera->depth, {}, [](const Ref<Camera>& other) { return other->depth; }),
            camera);
    }
}

void Camera::Describe(Fields& fields) {
    fields("depth", depth);
    fields("clear", clear);
    fields("background", background);
    fields("viewport", viewport);
    fields("cullingMask", cullingMask);
    fields("eventMask", eventMask);
    fields("orthographic", orthographic);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("lighting", lighting);
    fields("bend", bend);
}

void Camera::OnEnable() {
    Static<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<Cameras>().enabled, Ref(this));
}

void Camera::LateUpdate() {
    // A blend that was never started has zero for both times, and so returns here. The last step
    // may run past the end, but from then on `presentLighting` gives the settled lighting instead
    // of the mix.
    if (_blend.elapsed >= _blend.seconds) return;
    _blend.elapsed += Time::deltaTime();
    _blend.present.Mix(_blend.from, settledLighting(), _blend.elapsed / _blend.seconds);
}

void Camera::CopyFrom(const Camera& other) {
    Description(*this).CopyFrom(const_cast<Camera&>(other));
    // Neither the target nor the blend under way is among the described fields, so both are copied
    // by hand.
    targetTexture = other.targetTexture;
    _blend = other._blend;
    transform().SetPosition(other.transform().position());
    transform().SetRotation(other.transform().rotation());
}

void Camera::Render() {
    if (FrameRenderer* renderer = FrameRenderer::current()) return renderer->DrawToTexture(*this);
    std::vector<Ref<Camera>>& awaiting = Static<Cameras>().awaitingFirstFrame;
    // Asking again before the first frame adds nothing, as the picture shows the world at the time
    // of drawing anyway.
    if (std::ranges::find(awaiting, Ref(this)) == awaiting.end()) awaiting.emplace_back(this);
}

std::vector<Ref<Camera>> Camera::TakeAwaitingFirstFrame() {
    return std::exchange(Static<Cameras>().awaitingFirstFrame, {});
}

void Camera::BlendLighting(std::shared_ptr<Lighting> to, float seconds) {
    // Must come before `lighting` changes, since the present look may be the settled one.
    // Interrupting a blend starts the next from the mix then showing, without a jump. Zero seconds
    // switches at once.
    _blend = {presentLighting(), presentLighting(), seconds};
    lighting = std::move(to);
}

const Lighting& Camera::presentLighting() const {
    return _blend.elapsed < _blend.seconds ? _blend.present : settledLighting();
}

const Lighting& Camera::settledLighting() const {
    return lighting ? *lighting : Static<Cameras>().studio;
}

Rect Camera::pixelRect() const {
    Vec2 whole = targetTexture ? targetTexture->size() : Screen::size();
    // Rounds the two edges rather than the size, so that viewports sharing an edge meet at the
    // same pixel. The size is at least one pixel each way, which keeps `aspect` and the screen
    // conversions from dividing by zero.
    Vec2 min = glm::round(viewport.min() * whole), max = glm::round(viewport.max() * whole);
    return {min, glm::max(max - min, 1.f)};
}

float Camera::aspect() const {
    Vec2 size = pixelRect().size;
    return size.x / size.y;
}

Viewpoint Camera::viewpoint() const {
    Vec2 half = HalfViewAt(nearClip);
    Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
    return {transform().position(), transform().rotation(), projection, bend ? WorldBend::current() : Bend()};
}

Vec2 Camera::HalfViewAt(float distance) const {
    return HalfView(distance, aspect(), std::tan(glm::radians(fieldOfView) / 2),
                    orthographic ? std::optional(orthographicSize) : std::nullopt);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // Undoes the camera's rotation and position, then divides by the view's full size at that
    // distance. With a square view and a field of 90 degrees, a point 1 to the right and 2 ahead
    // has a half view of 2, and lands at x = 0.75.
    Vec3 local = glm::inverse(transform().rotation()) * (point - transform().position());
    return {Vec2(local) / HalfViewAt(local.z) / 2.f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // The inverse of `WorldToViewportPoint`: z must hold the distance ahead, as it decides how
    // wide the view is there.
    Vec3 local((Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    Rect pixels = pixelRect();
    return {(Vec2(point) - pixels.position) / pixels.size, point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    Rect pixels = pixelRect();
    return {pixels.position + Vec2(point) * pixels.size, point.z};
}

std::optional<Rect> Camera::WorldToViewportRect(const Bounds& box) const {
    return WorldProjector(*this).ViewportRect(box);
}

std::optional<Rect> Camera::WorldToScreenRect(const Bounds& box) const {
    return WorldProjector(*this).ScreenRect(box);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    Vec3 origin = ScreenToWorldPoint({point, nearClip});
    // Taking the direction between two points of the same pixel serves both projections: the rays
    // spread out in perspective and run parallel when orthographic.
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

// Everything is copied here, so a projector does not follow a camera that moves or changes later;
// make a new one then.
WorldProjector::WorldProjector(const Camera& camera)
    : _toLocal(glm::mat3_cast(glm::inverse(camera.transform().rotation()))),
      _lens(camera.transform().position()),
      _pixels(camera.pixelRect()),
      _aspect(camera.aspect()),
      _slope(std::tan(glm::radians(camera.fieldOfView) / 2)),
      _orthographicSize(camera.orthographic ? std::optional(camera.orthographicSize) : std::nullopt) {}

Vec3 WorldProjector::ViewportPoint(Vec3 point) const {
    const Vec3 local = _toLocal * (point - _lens);
    return {Vec2(local) / HalfView(local.z, _aspect, _slope, _orthographicSize) / 2.f + 0.5f, local.z};
}

// As `ViewportPoint` for each corner, each corner being the middle and the three half edges, turned into the
// lens's frame once.
std::optional<Rect> WorldProjector::ViewportRect(const Bounds& box) const {
    const Vec3 middle = _toLocal * (box.center - _lens);
    // The columns of the rotation are the world's axes as the lens sees them, so scaling them by
    // the extents gives the half edges. The bits of `corner` choose their signs: 5 is +x, -y, +z.
    const Vec3 across[] = {_toLocal[0] * box.extents.x, _toLocal[1] * box.extents.y, _toLocal[2] * box.extents.z};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = middle + (corner & 1 ? across[0] : -across[0]) + (corner & 2 ? across[1] : -across[1]) +
                           (corner & 4 ? across[2] : -across[2]);
        // One corner level with the lens or behind it is enough to give up, since dividing by its
        // distance would spoil the rectangle. This holds for orthographic cameras too.
        if (local.z <= 0) return std::nullopt;
        const Vec2 seen = Vec2(local) / HalfView(local.z, _aspect, _slope, _orthographicSize) / 2.f + 0.5f;
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return Rect{low, high - low};
}

bool WorldProjector::IsAhead(const Bounds& box) const {
    const Vec3 ahead = glm::row(_toLocal, 2);
    // The row is the lens's forward axis in the world, and the second product is how far the box
    // reaches along it, so the difference is the nearest corner's distance. Forward (0.6, 0, 0.8)
    // with extents of 1 reaches 1.4: a centre 2 ahead leaves 0.6, and the box is ahead.
    return glm::dot(ahead, box.center - _lens) - glm::dot(glm::abs(ahead), box.extents) > 0;
}

bool WorldProjector::IsBehind(const Bounds& box) const {
    const Vec3 ahead = glm::row(_toLocal, 2);
    // Here the sum gives the farthest corner. A box that straddles the lens is neither ahead nor
    // behind.
    return glm::dot(ahead, box.center - _lens) + glm::dot(glm::abs(ahead), box.extents) <= 0;
}

// A point shows below the line where its height in the lens's frame is less than the line's share of the half view at
// its distance, or of the orthographic half view.
bool WorldProjector::ShowsBelow(const Bounds& box, float height) const {
    // The plane test below multiplies through by the distance ahead, which keeps the inequality's
    // direction only where that distance is positive.
    if (!IsAhead(box)) return false;
    const float line = 2 * height - 1;
    const Vec3 up = glm::row(_toLocal, 1);
    // At height 0.75 the line is 0.5; with a slope of 1, a point 4 ahead shows below it when less
    // than 2 up. Moving that bound to the left side gives one tilted normal, to be compared with
    // zero.
    const Vec3 normal = _orthographicSize ? up : up - line * _slope * glm::row(_toLocal, 2);
    const float under = _orthographicSize ? line * *_orthographicSize : 0;
    // Adding the extents tests the corner farthest up the normal, so one corner on or over the
    // line makes the answer false.
    return glm::dot(normal, box.center - _lens) + glm::dot(glm::abs(normal), box.extents) < under;
}

std::optional<Rect> WorldProjector::ScreenRect(const Bounds& box) const {
    const std::optional<Rect> seen = ViewportRect(box);
    if (!seen) return std::nullopt;
    const Vec2 low = _pixels.position + seen->min() * _pixels.size,
               high = _pixels.position + seen->max() * _pixels.size;
    return Rect{low, high - low};
}

}  // namespace glitzway::engine
