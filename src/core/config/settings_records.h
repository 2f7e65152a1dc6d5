/*
 * Plain records whose Describe methods name their fields for the engine, so that stored settings
 * can be matched to members by key.
 */
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace glitzway::core {

struct GameIdentity {
    std::string title;

    void Describe(engine::Fields& fields) { fields("title", title); }
};

struct GameProperties {
    std::string leaderboardId;

    void Describe(engine::Fields& fields) { fields("leaderboardId", leaderboardId); }
};

/// A template, given directly or by its resource path.
struct PrefabData {
    // Nothing here ranks the two fields or checks that one is set, so whoever reads the record has
    // to decide.
    engine::Ref<engine::GameObject> itemPrefab;
    std::string itemPrefabPath;

    void Describe(engine::Fields& fields) {
        fields("itemPrefab", itemPrefab);
        fields("itemPrefabPath", itemPrefabPath);
    }
};

}  // namespace glitzway::core
