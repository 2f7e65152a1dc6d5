#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace glitzway::runner {

/// Keeps a model out of the main camera's lens. A coin that the runner passes under, such as the line that a spring
/// cart throws the runner along, goes on towards the lens behind the runner and would fill half the picture: the
/// model shrinks as the lens nears it, and is gone before it reaches it. High in the picture, above the line of the
/// lens's own height, where a model goes by over the runner's shoulder or head and under the HUD's counters and
/// objective, it goes from further off; not ahead in the runner's own lane, though, until it hangs over the runner's
/// head, since a spring or a jump may yet take the runner into it. Under the HUD's top band, though, where the lens
/// looks up at what a spring or a bubble throws the runner towards, a model shows no bigger than a coin far off in any
/// lane. Coins, Edgars, boxes and power-ups keep to the same rules. A model takes its full size back once the lens has
/// left it, and whenever its object is shown again. The lens's `LensKeeper` sizes them all in one pass.
class LensClearance final : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LensKeeper;

    /// Sizes the model by how far it lies from the lens, and where in the lens's picture, and answers how many
    /// seconds it will take the two at the most to come near enough for it to shrink.
    float Judge(const engine::WorldProjector& lens, const std::optional<engine::Vec3>& runner);
    void Show(float share);
    /// How much of its size it may keep for the HUD's sake: as little as keeps it small under the HUD's band.
    float ShareUnderTheHud(const engine::WorldProjector& lens);
    /// Whether its parts still show the meshes that its reach was measured with.
    bool KeepsItsMeshes() const;

    /// From the lens to the model's middle, where it begins to shrink, and where it is gone; the same high in the
    /// picture.
    float _shrinkFrom = 2.4f;
    float _goneAt = 1.2f;
    float _highShrinkFrom = 8.5f;
    float _highGoneAt = 4.5f;
    engine::Ref<engine::MeshRenderer> _renderer;
    std::vector<engine::Ref<engine::MeshRenderer>> _parts;
    /// How far from its middle any part's box reaches at full size, however the parts have turned about the middle
    /// since, as a spin or a sway turns them; 0 until measured. With it, a model far below the HUD's band keeps its
    /// size without a look at its parts, so long as each shows the mesh, or none, that it showed then.
    float _reach = 0;
    std::vector<const engine::Mesh*> _measured;
    engine::Vec3 _scale{1};
    float _shown = 1;
};

/// Sits on the lens, and sizes every model with a `LensClearance` that is in play by how near it is: a hundred coins
/// ahead cost one pass rather than a hundred behaviours, and a coin far ahead is looked at again only once the lens
/// could have come near it.
class LensKeeper final : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _lens;
};

}  // namespace glitzway::runner
