#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

/// A parameter's starting value: a number, or true or false for 1 or 0.
struct ParameterDefault {
    float value = 0;
};

/// All of them must hold. Each is "name", "not name", or a name, one of < > == != and a number.
struct Conditions {
    enum class Test { Less, Greater, Equal, NotEqual };

    struct Condition {
        std::string name;
        Test test = Test::NotEqual;
        float operand = 0;
        std::size_t parameter = 0;
    };

    bool HoldFor(const std::vector<float>& parameters) const;

    std::vector<Condition> all;
};

template <>
struct Codec<ParameterDefault> {
    static void Read(ParameterDefault& parameter, const Json& json, const Reader& reader);
};

template <>
struct Codec<Conditions> {
    static void Read(Conditions& conditions, const Json& json, const Reader& reader);
};

/// Clips, and the layered state machine that plays them. A layer begins in its first state, and overrides the layers
/// before it only where its clip has tracks.
///
///     fade: 0.1                      # seconds of cross-fade, unless a transition has its own
///     triggers: [jump]
///     parameters: {land: true, style: 0}
///     layers:
///       Body:
///         any: [{to: Jump, if: jump}]        # from any state; the first that holds wins
///         states:
///           Run: {choose: style, clips: {0: Jog, 1: Sprint}}     # the clip whose number is nearest
///           Jump: {tag: Air, transitions: [{to: Land, if: land, at: 0.5}]}    # not before half its length
///           Land: {clip: Crouch, next: Run}  # with no `clip`, the one of its own name, if there is one
class AnimatorController : public Asset {
public:
    struct Transition {
        void Describe(Fields& fields);

        std::string to;
        Conditions conditions;
        float at = 0;
        std::optional<float> fade;
        std::size_t state = 0;
        /// Whether it may lead to the state that is playing. One that a lasting condition holds open may not.
        bool restarts = false;
    };

    struct State {
        struct Choice {
            float value;
            const AnimationClip* clip;
        };

        void Describe(Fields& fields);
        const AnimationClip* ClipFor(const std::vector<float>& parameters) const;

        std::string clip, choose, tag, next;
        Members<std::string> clips;
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<Choice> choices;
        std::size_t chooser = 0;
    };

    struct Layer {
        void Describe(Fields& fields);
        std::optional<std::size_t> FindState(std::string_view name) const;

        float weight = 1;
        std::vector<Transition> any;
        Members<State> states;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const ClipLibrary& clips() const { return _clips; }
    const Members<Layer>& layers() const { return _layers; }
    /// Everything that any clip moves. A track's `slot` counts in here.
    const std::vector<Channel>& channels() const { return _channels; }
    float FadeOf(const Transition& transition) const { return transition.fade.value_or(_fade); }
    float fade() const { return _fade; }

    /// The triggers come first, and then the other parameters.
    std::vector<float> DefaultParameters() const;
    std::size_t triggerCount() const { return _triggers.size(); }
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    std::size_t RequireParameter(const std::string& name) const;
    const AnimationClip* RequireClip(const std::string& name) const;
    void Resolve(const std::string& name, State& state, const Layer& layer) const;
    void Resolve(Transition& transition, const Layer& layer) const;

    ClipLibrary _clips;
    float _fade = 0;
    std::vector<std::string> _triggers;
    Members<ParameterDefault> _parameters;
    Members<Layer> _layers;
    std::vector<Channel> _channels;
};

}  // namespace glitzway::engine
