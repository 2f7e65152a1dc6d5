#pragma once

#include "presentation/panels/panel.h"

namespace glitzway::screens {

/// A panel that slides between two anchors: out of sight at the inactive one, in place at the active one. Its owner
/// steps it, and `Update` answers true once it has arrived.
class SlideElement : public presentation::IActivatable, public presentation::IToggleable {
public:
    presentation::Panel element;
    engine::Ref<engine::Transform> inactiveAnchore, activeAnchore;
    /// World units a second of real time.
    float activateSpeed = 1000, deactivateSpeed = 1000;

    virtual ~SlideElement() = default;
    void Describe(engine::Fields& fields);

    /// Shows the panel, and sends it towards the active anchor.
    void Activate() override;
    bool Update() override { return Step(); }
    /// Hides the panel, and sends it towards the inactive anchor.
    void Deactivate() override;
    /// Both put the panel at its anchor at once.
    void Show() override;
    void Hide() override;

protected:
    /// One step of the slide; a panel built on this one may do more in it.
    virtual bool Step();

private:
    void Target(engine::Ref<engine::Transform> anchor, float speed);

    engine::Ref<engine::Transform> _target;
    float _currentSpeed = 0;
};

}  // namespace glitzway::screens
