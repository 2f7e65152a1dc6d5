#include "data/profile/relationship_state_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void SocialNetworkData::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("id", id);
}

void RelationshipStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("socialNetworks", socialNetworks);
    fields("name", name);
    fields("progress", progress);
    fields("image", image);
    fields("requestCount", requestCount);
    fields("timeFromLastRequest", timeFromLastRequest);
}

std::string RelationshipStateData::ToLogString() const {
    return fmt::format(
        "[RelationshipStateData: id={}, socialNetworks={}, name={}, progress={}, image={}, requestCount={}, "
        "timeFromLastRequest={}]",
        id, socialNetworks.size(), name, progress.ToLogString(), image.ToString(), requestCount, timeFromLastRequest);
}

void RelationshipScoreStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("scores", scores);
}

std::string RelationshipScoreStateData::ToLogString() const {
    return fmt::format("[RelationshipScoreStateData: id={}, scores={}]", id, ArrayString(scores));
}

std::string RelationshipStateModel::GetFriendImage(std::string_view friendId) const {
    const RelationshipStateData* row = FindRow(friendId);
    return row ? row->image.value : "";
}

std::optional<std::vector<ScoreData>> RelationshipScoreStateModel::GetScores(std::string_view levelConfigId) const {
    const RelationshipScoreStateData* row = FindRow(levelConfigId);
    if (!row) return std::nullopt;
    return row->scores;
}

}  // namespace glitzway::data
