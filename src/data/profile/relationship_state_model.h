#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/shared_state_model.h"
#include "data/profile/social_state_data.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/standings.h"
#include "data/records/asset_data.h"

namespace glitzway::data {

/// One of a friend's accounts on a social network.
struct SocialNetworkData {
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    SocialNetwork type = SocialNetwork::NoNetwork;
    std::string id;
};

/// A friend, as the server last sent them.
struct RelationshipStateData : RowWithId<RelationshipStateData> {
    static constexpr std::string_view GetTableName() { return "relationship_state"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    /// The friend's player id, the same that the scores carry.
    std::string id;
    std::vector<SocialNetworkData> socialNetworks;
    std::string name;
    ProgressStateData progress;
    /// Its value is the address of the friend's picture.
    AssetData image;
    int requestCount = 0;
    std::string timeFromLastRequest;
};

/// The friends' scores in one level.
struct RelationshipScoreStateData : RowWithId<RelationshipScoreStateData> {
    static constexpr std::string_view GetTableName() { return "relationship_score_state"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    /// The level's configuration id.
    std::string id;
    std::vector<ScoreData> scores;
};

/// The friend table has been refreshed from the server.
struct RelationshipsUpdateSignal : engine::Signal<> {};
/// The level ids whose friends' scores were written.
struct RelationshipsScoresUpdateSignal : engine::Signal<std::set<std::string>> {};

/// The player's friends, in stored order. A friend id that no row has reads as empty.
class RelationshipStateModel : public SharedStateModel<RelationshipStateData> {
public:
    void Inject(engine::Injector& inject) override;

    int GetFriendCount() const { return static_cast<int>(_sharedStateItems.size()); }
    std::vector<std::string> GetFriendIds() const;
    std::string GetFriendName(std::string_view id) const;
    int GetFriendMaxLevel(std::string_view id) const;
    int GetFriendTopScore(std::string_view id) const;
    /// The picture's address.
    std::string GetFriendImage(std::string_view id) const;
    /// The id of the friend's first network account, whichever network it is.
    std::string GetFriendFBNetworkId(std::string_view id) const;
    /// The friend whose top score is the lowest not below the player's, or else the highest below it.
    std::optional<RelationshipStateData> GetNextFriendByScore() const;

protected:
    bool ValidateAfterSync() override;

private:
    engine::Injected<ProgressStateModel> _progressStateModel;
    engine::Injected<RelationshipsUpdateSignal> _relationshipsUpdateSignal;
};

class RelationshipScoreStateModel : public SharedStateModel<RelationshipScoreStateData> {
public:
    /// None when the level has no row yet; an empty list when it has one without scores.
    std::optional<std::vector<ScoreData>> GetScores(std::string_view levelConfigId) const;
};

}  // namespace glitzway::data
