#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/models/shared_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/standings.h"
#include "data/records/asset_data.h"

namespace glitzway::data {

/// One network identity of a friend. The type is a `SocialNetwork` value, kept as its number.
struct SocialNetworkData {
    void Describe(engine::Fields& fields);

    int type = 0;
    std::string id;
};

/// One friend, as the server last sent them. The id is the one that their scores carry.
struct RelationshipStateData {
    static constexpr std::string_view GetTableName() { return "relationship_state"; }
    const std::string& GetId() const { return id; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::vector<SocialNetworkData> socialNetworks;
    std::string name;
    ProgressStateData progress;
    /// Its value is the address of the friend's picture.
    AssetData image;
    int requestCount = 0;
    std::string timeFromLastRequest;
};

/// The friends' scores on one level, whose configuration id is the row's id.
struct RelationshipScoreStateData {
    static constexpr std::string_view GetTableName() { return "relationship_score_state"; }
    const std::string& GetId() const { return id; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::vector<ScoreData> scores;
};

/// The player's friends, one row each.
class RelationshipStateModel : public SharedStateModel<RelationshipStateData> {
public:
    int GetFriendCount() const { return static_cast<int>(_sharedStateItems.size()); }
    /// Empty for an id that no row has.
    std::string GetFriendImage(std::string_view friendId) const;
};

/// The friends' best scores, level by level.
class RelationshipScoreStateModel : public SharedStateModel<RelationshipScoreStateData> {
public:
    /// None when no scores of that level are held.
    std::optional<std::vector<ScoreData>> GetScores(std::string_view levelConfigId) const;
};

}  // namespace glitzway::data
