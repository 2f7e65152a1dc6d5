#pragma once

#include "engine/base/object.h"
#include "engine/injection/injector.h"
#include "engine/scene/game_object.h"
#include "engine/types/fields.h"

namespace glitzway::screens {

class MapGuiControl;

/// The base of the map HUD's panels. A panel is part of `MapGuiControl`, the one component that the map's scene holds:
/// it lists its own scene fields and injects only the services it uses, while the HUD wires the buttons, owns the
/// back key and calls each panel in the order that the HUD's start and the map ask for.
class MapGuiPanel : public engine::Object {
public:
    explicit MapGuiPanel(MapGuiControl& gui) : _gui(gui) {}
    MapGuiPanel(const MapGuiPanel&) = delete;
    MapGuiPanel& operator=(const MapGuiPanel&) = delete;

    virtual void Describe(engine::Fields& /*fields*/) {}
    virtual void Inject(engine::Injector& inject) = 0;

protected:
    MapGuiControl& _gui;
};

}  // namespace glitzway::screens
