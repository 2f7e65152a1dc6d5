#pragma once

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"

namespace glitzway::presentation {

class IModalsCanvas {
public:
    virtual ~IModalsCanvas() = default;
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;

    engine::Event<> MaskClickEvent;
};

/// Works the full-screen mask behind the modals, which reports taps if it has an event trigger.
class ModalsCanvas : public engine::Behaviour, public IModalsCanvas {
public:
    void Describe(engine::Fields& fields) override { fields("mask", _mask); }
    void Awake() override;
    void ShowMask() override;
    void HideMask() override;

private:
    engine::Ref<engine::GameObject> _mask;
};

}  // namespace glitzway::presentation
