#pragma once

#include <string>

#include "engine/types/fields.h"

namespace glitzway::data {

/// How one track segment fared in a level: a line of the report to the server.
struct LevelSegment {
    void Describe(engine::Fields& fields) {
        fields("segmentId", segmentId);
        fields("level", level);
        fields("numberOfSpawns", numberOfSpawns);
        fields("numberOfDeaths", numberOfDeaths);
        fields("platform", platform);
    }

    std::string segmentId;
    int level = 0;
    int numberOfSpawns = 0;
    int numberOfDeaths = 0;
    std::string platform = "Android";
};

}  // namespace glitzway::data
