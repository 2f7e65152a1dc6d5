#pragma once

#include "core/views/game_view.h"

namespace glitzway::devtools {

/// The game's own page of the overlay, before the framework's panel: fame everywhere, the cheats on the map and the
/// statistics during a run.
class GameDebugPage : public core::GameView {
public:
    static constexpr const char* kTemplate = "Debug/GameDebugCanvas";

    void Describe(engine::Fields& fields) override;
    void OnEnable() override { Update(); }
    void Update() override;

    /// The overlay's next page, the framework's panel.
    void ShowFrameworkPanel();
    void Close();

private:
    engine::Ref<engine::GameObject> _mapSection, _runSection, _elsewhere;
};

}  // namespace glitzway::devtools
