/*
 * Reads a controller and, once loaded, turns the names in its content into indices and pointers,
 * so that testing conditions and choosing clips needs no search by name. OnLoaded first gives the
 * tracks their slots, then resolves states and transitions layer by layer, throwing a JsonError
 * for a name that must exist and does not. The parameter values belong to each animator, which
 * passes them to HoldFor and ClipFor.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace glitzway::engine {
namespace {

using Test = Conditions::Test;

constexpr std::pair<std::string_view, Test> kTests[] = {
    {"<", Test::Less}, {">", Test::Greater}, {"==", Test::Equal}, {"!=", Test::NotEqual}};

// The words must be separated by spaces. 'land' becomes land != 0 and 'not land' becomes land ==
// 0, both through the operand's default of 0; 'height > 0' keeps its own test and number.
Conditions::Condition ReadCondition(const Json& json, const Reader& reader) {
    std::vector<std::string> words = Split(json.is_string() ? json.get<std::string>() : "", " ");
    if (words.size() == 1 && !words[0].empty()) return {words[0], Test::NotEqual};
    if (words.size() == 2 && words[0] == "not") return {words[1], Test::Equal};
    for (auto [sign, test] : kTests) {
        if (words.size() == 3 && words[1] == sign && ParseFloat(words[2]))
            return {words[0], test, *ParseFloat(words[2])};
    }
    reader.Expected(json, "a condition such as 'land', 'not land' or 'height > 0'");
}

template <class T>
std::optional<std::size_t> IndexOf(const Members<T>& members, std::string_view name) {
    auto found = std::ranges::find(members, name, &std::pair<std::string, T>::first);
    return found == members.end() ? std::nullopt : std::optional<std::size_t>(found - members.begin());
}

}  // namespace

void Codec<ParameterDefault>::Read(ParameterDefault& parameter, const Json& json, const Reader& reader) {
    if (!json.is_boolean()) return Codec<float>::Read(parameter.value, json, reader);
    parameter.value = json.get<bool>();
}

void Codec<Conditions>::Read(Conditions& conditions, const Json& json, const Reader& reader) {
    // The JSON library iterates over a lone string as a sequence of one, so `if: jump` needs no
    // list.
    for (const Json& condition : json) conditions.all.push_back(ReadCondition(condition, reader));
}

// With no conditions this is true, so such a transition waits for its `at` alone.
bool Conditions::HoldFor(const std::vector<float>& parameters) const {
    return std::ranges::all_of(all, [&](const Condition& condition) {
        float value = parameters[condition.parameter];
        if (condition.test == Test::Less) return value < condition.operand;
        if (condition.test == Test::Greater) return value > condition.operand;
        // For 'land' with a value of 1, both comparisons are false and therefore equal, so the
        // condition holds.
        return (value == condition.operand) == (condition.test == Test::Equal);
    });
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("to", to);
    fields("if", conditions);
    fields("at", at);
    fields("fade", fade);
}

void AnimatorController::State::Describe(Fields& fields) {
    fields("clip", clip);
    fields("choose", choose);
    fields("clips", clips);
    fields("tag", tag);
    fields("speed", speed);
    fields("next", next);
    fields("transitions", transitions);
}

const AnimationClip* AnimatorController::State::ClipFor(const std::vector<float>& parameters) const {
    // A lone choice is returned without reading `parameters`, which may be empty in that case.
    if (choices.size() <= 1) return choices.empty() ? nullptr : choices[0].clip;
    auto distance = [&](const Choice& choice) { return std::abs(choice.value - parameters[chooser]); };
    // With choices 0 and 1, a value of 0.4 gives distances 0.4 and 0.6 and picks the first. At 0.5
    // they tie, and the one listed earlier wins.
    return std::ranges::min(choices, {}, distance).clip;
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields("weight", weight);
    fields("any", any);
    fields("states", states);
}

std::optional<std::size_t> AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

void AnimatorController::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("fade", _fade);
    fields("triggers", _triggers);
    fields("parameters", _parameters);
    fields("layers", _layers);
}

void AnimatorController::OnLoaded() {
    for (AnimationClip& clip : _clips.clips) {
        for (Track& track : clip.tracks) {
            // For a channel not found, this is the current size, which is just the index that
            // push_back then gives it. Tracks of different clips that move the same channel share
            // a slot, which is what lets them blend.
            track.slot = std::ranges::find(_channels, track.channel) - _channels.begin();
            if (track.slot == _channels.size()) _channels.push_back(track.channel);
        }
    }
    for (auto& [layerName, layer] : _layers) {
        // Animators fall back to state 0 of a layer, so there must be one.
        if (layer.states.empty()) throw JsonError(fmt::format("layer '{}' has no state", layerName));
        for (Transition& transition : layer.any) Resolve(transition, layer);
        for (auto& [name, state] : layer.states) Resolve(name, state, layer);
    }
}

std::vector<float> AnimatorController::DefaultParameters() const {
    // This order must match the numbering in FindParameter. With two triggers, the first parameter
    // is at index 2. Triggers start at 0, which is unset.
    std::vector<float> values(_triggers.size());
    for (const auto& [name, parameter] : _parameters) values.push_back(parameter.value);
    return values;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    // A trigger hides a parameter of the same name.
    if (auto trigger = std::ranges::find(_triggers, name); trigger != _triggers.end())
        return trigger - _triggers.begin();
    std::optional<std::size_t> index = IndexOf(_parameters, name);
    return index ? std::optional(*index + _triggers.size()) : std::nullopt;
}

// For names in content, where a missing one stops the load. Calls at run time use FindParameter
// and may ignore the miss.
std::size_t AnimatorController::RequireParameter(const std::string& name) const {
    std::optional<std::size_t> index = FindParameter(name);
    if (!index) throw JsonError(fmt::format("there is no trigger or parameter '{}'", name));
    return *index;
}

const AnimationClip* AnimatorController::RequireClip(const std::string& name) const {
    const AnimationClip* clip = _clips.Find(name);
    if (!clip) throw JsonError(fmt::format("there is no clip '{}'", name));
    return clip;
}

void AnimatorController::Resolve(const std::string& name, State& state, const Layer& layer) const {
    if (state.clips.empty()) {
        // The number 0 is never compared, as this is the only choice. A state with neither a
        // `clip` nor a clip of its own name gets null and moves nothing.
        state.choices.push_back({0, state.clip.empty() ? _clips.Find(name) : RequireClip(state.clip)});
    } else {
        state.chooser = RequireParameter(state.choose);
    }
    for (const auto& [number, clip] : state.clips) {
        std::optional<float> value = ParseFloat(number);
        if (!value) throw JsonError(fmt::format("state '{}' chooses by '{}', which is no number", name, number));
        state.choices.push_back({*value, RequireClip(clip)});
    }
    // Added last, so the state's own transitions are tried first, and before the loop below, which
    // resolves it too. It has no conditions and is taken once the clip has played through.
    if (!state.next.empty()) state.transitions.push_back({.to = state.next, .at = 1});
    for (Transition& transition : state.transitions) Resolve(transition, layer);
}

void AnimatorController::Resolve(Transition& transition, const Layer& layer) const {
    std::optional<std::size_t> state = layer.FindState(transition.to);
    if (!state) throw JsonError(fmt::format("there is no state '{}'", transition.to));
    transition.state = *state;
    // A transition that waits for part of the clip, or needs a trigger that is gone after one
    // step, cannot fire again at each step. One held open by a lasting parameter could, and would
    // keep its state at the start.
    transition.restarts = transition.at > 0;
    for (auto& condition : transition.conditions.all) {
        condition.parameter = RequireParameter(condition.name);
        transition.restarts |= condition.parameter < _triggers.size();
    }
}

}  // namespace glitzway::engine
