/*
 * Calls handlers by name, either at once, from a queue, or from a call written in content. All
 * three find the handler through the described members of a component or object. Posted messages
 * wait in a shared mailbox until `DeliverPostedMessages` looks up their receivers.
 */
#include "engine/scene/messages.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/scene/game_object.h"
#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

// Holds the receiver's name, not a reference, so the object need not exist yet when the message is
// posted.
struct PostedMessage {
    std::string objectName;
    std::string handler;
    std::any argument;
};

struct Mailbox {
    std::vector<PostedMessage> messages;
};

NamedHandler HandlerOf(Object& target, std::string_view name) {
    if (auto* component = dynamic_cast<Component*>(&target)) return Description(*component).FindHandler(name);
    if (auto* object = dynamic_cast<GameObject*>(&target)) return Description(*object).FindHandler(name);
    return {};
}

}  // namespace

bool SendMessage(GameObject& object, std::string_view handler, const std::any& argument) {
    bool received = false;
    // The list is a copy made of references, so a handler may add or destroy components. One
    // destroyed on the way is skipped.
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        NamedHandler found = component ? HandlerOf(*component, handler) : NamedHandler();
        if (!found) continue;
        received = true;
        component->Guard([&] { found.call(argument); });
    }
    return received;
}

void PostMessage(std::string objectName, std::string handler, std::any argument) {
    Static<Mailbox>().messages.push_back({std::move(objectName), std::move(handler), std::move(argument)});
}

void DeliverPostedMessages() {
    // Takes the queue out first: a message posted by a handler waits for the next delivery and
    // cannot disturb this loop.
    for (const PostedMessage& message : std::exchange(Static<Mailbox>().messages, {})) {
        Ref<GameObject> receiver = GameObject::Find(message.objectName);
        // `Find` sees only active objects, so a message to an inactive one is logged and dropped.
        if (!receiver || !SendMessage(*receiver, message.handler, message.argument)) {
            LogInfo("Message {} has no receiver on '{}'", message.handler, message.objectName);
        }
    }
}

void SceneCall::operator()(const std::any& carried) const {
    // An argument written in content wins over the one the caller carries.
    if (target) HandlerOf(*target, handler).call(argument.has_value() ? argument : carried);
}

void Codec<SceneCall>::Read(SceneCall& call, const Json& json, const Reader& reader) {
    std::string text;
    Codec<std::string>::Read(text, json, reader);
    // "Panel.Fade(1.5)" gives the argument "1.5" and leaves "Panel.Fade". This comes before the
    // search for the last dot, which would otherwise find the one in 1.5. Empty brackets still
    // give an argument, an empty string.
    if (std::size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text.resize(open);
    }
    std::size_t dot = text.rfind('.');
    // Without a dot, `npos + 1` wraps to 0 and the whole text is the handler.
    call.handler = text.substr(dot + 1);
    if (call.handler.empty() || !reader.findReference) reader.Expected(json, "a call such as \"Panel.Show\"");

    std::string path = dot == std::string::npos ? "" : text.substr(0, dot);
    auto hasHandler = [&](Object& candidate) { return static_cast<bool>(HandlerOf(candidate, call.handler)); };
    call.target = reader.findReference(json, path, hasHandler, fmt::format("handler '{}'", call.handler));
    try {
        // Checked while reading, so that a bad argument is reported at its place in the content.
        HandlerOf(*call.target, call.handler).check(call.argument);
    } catch (const JsonError& error) {
        reader.Fail(json, fmt::format("bad argument for {}: {}", call.handler, error.what()));
    }
}

void Codec<SceneCall>::Relink(SceneCall& call, const Relinker& relink) {
    if (call.target) call.target = relink(*call.target);
}

}  // namespace glitzway::engine
