#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_value.h"
#include "engine/animation/animator_controller.h"

namespace glitzway::engine {

/// Pairs of clip names: an original, and the clip that is played in its place.
using ClipOverrideSet = Members<std::string>;

/// Plays a controller on the objects at and below its own. Names that the controller lacks are ignored. Disabling or
/// hiding it puts its states and parameters back to the start.
///
///     Animator: {controller: Animators/Runner, state: Run, overrides: {Sprint: Strut}, followers: [Sidekick]}
///
/// `state` is played in place of its layer's first. The followers get every trigger and parameter that this one gets.
class Animator final : public Component {
public:
    struct StateInfo {
        std::string_view name;
        std::string_view tag;
        /// In lengths of its clip; it goes on past 1.
        float normalizedTime = 0;
    };

    static void StepAll();

    void Describe(Fields& fields) override;
    void OnLoaded() override { Reset(); }
    void OnEnable() override;
    void OnDisable() override { Reset(); }

    /// A trigger lasts until the animator next steps, in every layer, and is then gone whether it was used or not.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Cuts to the start of that state, in the first layer that has it.
    void Play(std::string_view state);
    void SetLayerWeight(int layer, float weight);
    StateInfo GetCurrentStateInfo(int layer = 0) const;

    /// From now on this animator plays one of its controller's clips wherever it would play the other.
    void OverrideClip(std::string_view original, std::string_view replacement);
    const ClipOverrideSet& overrides() const { return _overrides; }
    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }

    float speed = 1;
    bool unscaledTime = false;

private:
    struct LayerState {
        std::size_t state = 0;
        const AnimationClip* clip = nullptr;
        float time = 0;
        bool justEntered = true;
        float weight = 1;
        float fadeLength = 0;
        float faded = 0;
        /// What the layer gave each channel last time, and when the fade began. None where it left the channel alone.
        std::vector<std::optional<Vec4>> output, fadeFrom;
    };

    void PlayNamed(const std::string& state) { Play(state); }
    void TriggerNamed(const std::string& name) { SetTrigger(name); }

    const AnimatorController::Layer& DescriptionOf(const LayerState& layer) const;
    const AnimationClip* ChooseClip(const LayerState& layer) const;
    void Reset();
    void Step();
    void TakeTransition(LayerState& layer);
    void FollowChoice(LayerState& layer);
    void Enter(LayerState& layer, std::size_t state, float fade);
    void Advance(LayerState& layer, float seconds);
    void Pose();
    void BlendLayer(LayerState& layer);

    std::shared_ptr<AnimatorController> _controller;
    std::string _firstState;
    ClipOverrideSet _overrides;
    std::vector<Ref<Animator>> _followers;
    std::vector<float> _parameters;
    std::vector<LayerState> _layers;
    std::vector<AnimatedValue> _values;
    std::vector<Vec4> _pose;
    std::vector<const ClipEvent*> _dueEvents;
    bool _moving = true;
    bool _listed = false;
};

}  // namespace glitzway::engine
