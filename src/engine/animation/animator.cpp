/*
 * Moves objects by running an animator controller's layers. StepAll goes through one shared list
 * that animators join in OnEnable. A step lets each layer take a transition or follow its clip
 * choice, then advances its time and collects the events passed. Only after all layers have done
 * so are the triggers cleared, the pose rebuilt if something moved, and the event handlers called.
 * Enter is the one way into a state, whether from Play, Reset or a transition, and it marks the
 * animator as moving so that the next step poses it.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/messages.h"

namespace glitzway::engine {
namespace {

/// Lets a clip whose length is a whole number of frames end on the last of them.
constexpr float kTimeTolerance = 1e-4f;

struct Animators {
    std::vector<Ref<Animator>> listed;
};

}  // namespace

void Animator::StepAll() {
    std::vector<Ref<Animator>>& listed = Static<Animators>().listed;
    // Counts by index and reads the size anew, since a handler called from Step may enable another
    // animator, which appends to this list and may move its storage.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Animator* animator = listed[i].get();
        if (animator && animator->isActiveAndEnabled()) animator->Guard([&] { animator->Step(); });
    }
    // Clearing `_listed` here lets a later OnEnable add the animator again. One that was disabled
    // and enabled again during the pass still has the flag set, so it keeps its single entry.
    std::erase_if(listed, [](const Ref<Animator>& animator) {
        return !animator || !(animator->_listed = animator->isActiveAndEnabled());
    });
}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("state", _firstState);
    fields("overrides", _overrides);
    fields("followers", _followers);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
    fields.Handler("Play", this, &Animator::PlayNamed);
    fields.Handler("SetTrigger", this, &Animator::TriggerNamed);
}

void Animator::OnEnable() {
    if (!_controller) return;
    if (!std::exchange(_listed, true)) Static<Animators>().listed.emplace_back(this);
    // Bound once and kept. The order is that of the controller's channels, so a track's `slot`
    // also indexes `_values`, `_pose` and each layer's `output`.
    if (_values.empty()) {
        for (const Channel& channel : _controller->channels()) _values.emplace_back(channel, gameObject());
    }
    Pose();
}

void Animator::SetFloat(std::string_view name, float value) {
    for (const Ref<Animator>& follower : _followers) {
        if (follower) follower->SetFloat(name, value);
    }
    // Empty without a controller, as Reset then returns early, so this also guards the use of
    // `_controller` below. The followers have had the value by now either way.
    if (_parameters.empty()) return;
    if (std::optional<std::size_t> index = _controller->FindParameter(name)) _parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    std::optional<std::size_t> index = _parameters.empty() ? std::nullopt : _controller->FindParameter(name);
    return index ? _parameters[*index] : 0;
}

void Animator::Play(std::string_view name) {
    for (LayerState& layer : _layers) {
        if (std::optional<std::size_t> state = DescriptionOf(layer).FindState(name)) return Enter(layer, *state, 0);
    }
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= std::ssize(_layers)) return;
    _layers[layer].weight = Clamp01(weight);
    _moving = true;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= std::ssize(_layers)) return {};
    const auto& [name, state] = DescriptionOf(_layers[layer]).states[_layers[layer].state];
    return {name, state.tag, _layers[layer].time};
}

// A looping clip changes over at the next step, through FollowChoice. One that plays once is
// replaced when its state is next entered.
void Animator::OverrideClip(std::string_view original, std::string_view replacement) {
    std::erase_if(_overrides, [&](const auto& pair) { return pair.first == original; });
    _overrides.emplace_back(original, replacement);
}

// `layer` must be the element inside `_layers`, not a copy, because its address gives its index.
const AnimatorController::Layer& Animator::DescriptionOf(const LayerState& layer) const {
    return _controller->layers()[&layer - _layers.data()].second;
}

const AnimationClip* Animator::ChooseClip(const LayerState& layer) const {
    const AnimationClip* clip = DescriptionOf(layer).states[layer.state].second.ClipFor(_parameters);
    for (const auto& [original, replacement] : _overrides) {
        const AnimationClip* other = clip && clip->name == original ? _controller->clips().Find(replacement) : nullptr;
        if (other) return other;
    }
    return clip;
}

// The parameters and the blank outputs must be in place before Enter, which chooses a clip by the
// former and copies the latter as the start of a fade. A layer that lacks `_firstState` begins in
// its state 0.
void Animator::Reset() {
    if (!_controller) return;
    _parameters = _controller->DefaultParameters();
    _layers.resize(_controller->layers().size());
    for (LayerState& layer : _layers) {
        layer.weight = DescriptionOf(layer).weight;
        layer.output.assign(_controller->channels().size(), std::nullopt);
        Enter(layer, DescriptionOf(layer).FindState(_firstState).value_or(0), 0);
    }
}

void Animator::Step() {
    float seconds = speed * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (LayerState& layer : _layers) {
        TakeTransition(layer);
        Advance(layer, seconds);
    }
    // Triggers fill the front of `_parameters`. Clearing them before the handlers run keeps a
    // trigger that a handler sets alive for the next step.
    std::fill_n(_parameters.begin(), _controller->triggerCount(), 0.f);
    if (_moving) Pose();

    // Last, since a handler may play another state or hide the object.
    for (std::size_t i = 0; i < _dueEvents.size(); ++i) SendMessage(gameObject(), _dueEvents[i]->handler);
    _dueEvents.clear();
}

void Animator::TakeTransition(LayerState& layer) {
    const AnimatorController::Layer& description = DescriptionOf(layer);
    // Transitions from any state are tried before the state's own, and the first that can be taken
    // ends the search.
    for (const auto* transitions : {&description.any, &description.states[layer.state].second.transitions}) {
        for (const AnimatorController::Transition& transition : *transitions) {
            if (layer.time + kTimeTolerance < transition.at || !transition.conditions.HoldFor(_parameters)) continue;
            if (transition.state == layer.state && !transition.restarts) continue;
            return Enter(layer, transition.state, _controller->FadeOf(transition));
        }
    }
    FollowChoice(layer);
}

/// A loop follows its choosing parameter and stays in step, where a single action sees its clip through.
void Animator::FollowChoice(LayerState& layer) {
    // Still set here only if Play or Reset entered the state since the last Advance. Parameters
    // set after that call can thus still pick the clip, without a fade.
    if (layer.justEntered) {
        layer.clip = ChooseClip(layer);
    } else if (layer.clip && layer.clip->loop && ChooseClip(layer) != layer.clip) {
        // Enter sets the time to 0, so it is put back: a loop at 0.6 goes on at 0.6 of the new
        // clip. Clearing `justEntered` keeps events at 0 from firing again.
        const float time = layer.time;
        Enter(layer, layer.state, _controller->fade());
        layer.time = time;
        layer.justEntered = false;
    }
}

void Animator::Enter(LayerState& layer, std::size_t state, float fade) {
    layer.state = state;
    layer.clip = ChooseClip(layer);
    layer.time = 0;
    layer.justEntered = true;
    layer.fadeLength = fade;
    layer.faded = 0;
    // The output holds the result of a fade still under way, so a fade that interrupts another
    // starts from the blended values without a jump.
    layer.fadeFrom = layer.output;
    _moving = true;
}

void Animator::Advance(LayerState& layer, float seconds) {
    const AnimationClip* clip = layer.clip;
    // Starting a little below 0 makes an event at time 0 count as passed on the first step. From 0
    // itself it would count as passed already.
    float before = std::exchange(layer.justEntered, false) ? -2 * kTimeTolerance : layer.time;
    // Tested before the time advances, so the step that reaches the end of a clip or fade still
    // poses. After that a finished clip costs no more posing.
    _moving |= seconds != 0 && (layer.faded < layer.fadeLength || (clip && (clip->loop || layer.time < 1)));
    layer.faded += seconds;
    // Time counts in clip lengths: 0.02 seconds at speed 1 add 0.04 to a clip of length 0.5.
    // Without a clip it counts in seconds.
    layer.time += seconds * DescriptionOf(layer).states[layer.state].second.speed / (clip ? clip->length : 1);
    if (!clip) return;

    for (const ClipEvent& event : clip->events) {
        auto timesPassed = [&](float time) {
            // For a loop with an event at 0.25, time 2.2 gives 2 passes and time 2.3 gives 3, so
            // the event is due between them. A step across several laps still queues it once.
            float laps = std::max(std::floor(time + kTimeTolerance - event.time) + 1, 0.f);
            return clip->loop ? laps : std::min(laps, 1.f);
        };
        if (timesPassed(layer.time) > timesPassed(before)) _dueEvents.push_back(&event);
    }
}

void Animator::Pose() {
    _moving = false;
    _pose.clear();
    // Starting from neutral values returns a channel to rest once no layer moves it.
    for (const AnimatedValue& value : _values) _pose.push_back(value.neutral());
    for (LayerState& layer : _layers) BlendLayer(layer);
    for (std::size_t slot = 0; slot < _values.size(); ++slot) _values[slot].Apply(_pose[slot]);
}

void Animator::BlendLayer(LayerState& layer) {
    std::ranges::fill(layer.output, std::nullopt);
    if (layer.clip) {
        float time = layer.clip->loop ? Repeat(layer.time, 1) : Clamp01(layer.time);
        for (const Track& track : layer.clip->tracks) layer.output[track.slot] = track.Sample(time);
    }

    float share = layer.faded < layer.fadeLength ? layer.faded / layer.fadeLength : 1;
    for (std::size_t slot = 0; slot < _values.size(); ++slot) {
        std::optional<Vec4>& output = layer.output[slot];
        Vec4& below = _pose[slot];
        // Where one side of the fade leaves the channel alone, the value from the layers below
        // stands in, so a limb that the new clip lacks eases back to them.
        if (share < 1 && (output || layer.fadeFrom[slot])) {
            output = _values[slot].Blend(layer.fadeFrom[slot].value_or(below), output.value_or(below), share);
        }
        // The weight is left out of the stored `output`; otherwise a later fade from it would
        // apply the weight twice.
        if (output) below = _values[slot].Blend(below, *output, layer.weight);
    }
}

}  // namespace glitzway::engine
