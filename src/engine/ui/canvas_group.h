#pragma once

#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

/// Fades an object with all below it, or takes them out of the pointer's reach.
class CanvasGroup : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When false, the controls below still stop taps but do not answer them.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, taps go through to whatever lies behind.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace glitzway::engine
