#pragma once

#include "engine/events/event.h"

/// Where the user interface joins the engine.
namespace glitzway::engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

/// The frame's step of presses, clicks and drags.
void DispatchUiPointer();
/// Forgets the immediate-mode controls, ahead of the pass of `OnGUI`.
void BeginGuiPass();

/// Raised last in a frame, when everything has moved, for what must follow: canvases their cameras, layouts their
/// cells.
Event<>& UiSettling();

}  // namespace glitzway::engine
