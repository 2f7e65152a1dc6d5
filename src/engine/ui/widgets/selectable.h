#pragma once

#include <string>

#include "engine/audio/sound_bank.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace glitzway::engine {

/// A control that is tapped. While held, its face is drawn lower or, without a face, all of it smaller; while not
/// interactable it is drawn grey and swallows taps. Neither look touches a transform or a colour.
class Selectable : public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _isHeld = false; }
    void Affect(UiState& state) const override;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Also asks the canvas groups above.
    bool IsInteractable() const;

    bool TakesPresses() const override { return true; }
    void OnPointer(EventTriggerType type, const PointerEventData& pointer) override;

protected:
    virtual void OnTapped() = 0;

private:
    bool _interactable = true;
    Ref<Transform> _face;
    float _sink = 8;
    float _pressedScale = 0.95f;
    /// A sound event; empty is silent.
    SoundName _sound;
    bool _isHeld = false;
};

}  // namespace glitzway::engine
