#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/surface.h"
#include "engine/types/enum_names.h"
#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

/// The top of a user interface: it paints the graphics below it, later siblings over earlier ones, and lets the
/// pointer find them. Unless it stands in the world it takes the pose and size that cover the screen, scaled so that
/// the reference size just fits. A canvas inside another only groups: disabling it hides what it holds.
class Canvas : public UiBehaviour, public Surface {
public:
    enum class Mode {
        /// Over all cameras. Its world positions are screen pixels.
        Overlay,
        /// In front of its camera, and like an overlay while it has none.
        Camera,
        /// Wherever its transform puts it, seen by its camera or else the main one.
        World,
        /// Over everything, for what the device shows above the game: adverts and store sheets.
        System
    };
    friend void DescribeEnum(EnumNames<Mode>& names) { names.InOrder({"Overlay", "Camera", "World", "System"}); }

    /// Every enabled canvas but those of the system.
    static std::vector<Ref<Canvas>> All();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnParentChanged(Keep kept) override;
    void OnEnable() override;
    void OnDisable() override;

    Surface::Placement placement() const override;
    void PaintInto(QuadBatch& batch) override;

    Mode mode() const { return _mode; }
    void SetMode(Mode mode);
    Ref<Camera> worldCamera() const { return _camera; }
    void SetWorldCamera(Ref<Camera> camera);
    int sortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    /// Screen pixels to a canvas unit; 1 in the world.
    float scaleFactor() const;

    /// Brings layouts and canvases up to date now, as happens at the end of each frame.
    static void ForceUpdateCanvases();

    /// The outermost canvas that holds an object, active or not.
    static const Canvas* RootOf(const GameObject& object);
    bool isRoot() const;
    /// The camera that shows it; none for an overlay.
    const Camera* viewer() const;
    /// False for a canvas inside another, and for one whose camera is gone or switched off.
    bool isOnScreen() const;

private:
    Vec2 PixelSize() const;
    void Fit();
    void CoverScreen();

    Mode _mode = Mode::Overlay;
    int _order = 0;
    Vec2 _reference{1080, 1920};
    Ref<Camera> _camera;
    float _distance = 10;
    bool _coversScreen = false;
    /// Whether it is a root, and as of which of the world's lineages: asked every frame, and climbing the tree costs.
    mutable bool _isRoot = false;
    mutable std::uint64_t _rootAsOf = ~std::uint64_t{0};
};

}  // namespace glitzway::engine
