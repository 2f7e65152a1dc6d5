#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/kernel/game_application.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/types/json.h"
#include "presentation/transitions/scene_transition.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::tests {

/// The booted game, with all its services, on an empty scene.
class StageTest : public GameTest {
protected:
    StageTest() {
        options.scene = "Load";
        AwaitScene("Load");
    }

    void Step(int frames = 1) { driver().Step(frames); }
    /// Long enough for any animation of the interface.
    void Settle() { Step(60); }
    /// And for the transition into it to end.
    void AwaitScene(const std::string& name) {
        driver().WaitUntil(
            [&] {
                return engine::Scenes::activeName() == name &&
                       !engine::FindObjectOfType<presentation::SceneTransition>();
            },
            name);
    }

    static void DefineScene(std::string_view name, std::string_view objectsJson) {
        engine::Scenes::Define(name, {{"objects", engine::ParseJson(objectsJson)}});
    }
    /// Replaces the scene, with no transition.
    void Show(std::string_view objectsJson) {
        DefineScene("Stage", objectsJson);
        engine::Scenes::Load("Stage");
        Step(3);
    }

    template <class T>
    static T& Get(std::string_view objectName) {
        return *engine::GameObject::Find(objectName)->GetComponent<T>();
    }
};

}  // namespace glitzway::tests
