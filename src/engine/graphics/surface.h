#pragma once

#include <memory>
#include <span>
#include <vector>

namespace glitzway::engine {

class Camera;
class QuadBatch;

/// Something flat that paints itself into the frame, such as a canvas or the immediate-mode GUI. It is asked only
/// when a frame is really drawn, so painting must not change anything that the game can see.
class Surface {
public:
    struct Placement {
        /// With a camera, the surface is painted in world space over that camera's picture, before the next camera.
        /// Without, it is an overlay: painted in screen pixels after every camera.
        const Camera* camera = nullptr;
        /// Higher is painted later; equals go in the order they were shown.
        int order = 0;
        /// The surface stands in the camera's world: it bends with it, and what is nearer hides it.
        bool inWorld = false;
    };

    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface();

    static std::span<Surface* const> shown();

    virtual Placement placement() const = 0;
    virtual void PaintInto(QuadBatch& batch) = 0;

protected:
    /// A surface starts hidden.
    void SetShown(bool shown);

private:
    /// Shared, since a surface may outlive the engine's statics.
    std::shared_ptr<std::vector<Surface*>> _list;
};

}  // namespace glitzway::engine
