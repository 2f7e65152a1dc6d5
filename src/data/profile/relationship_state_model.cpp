/*
 * Answers questions about the player's friends, and about the scores held for a level, from rows
 * in memory that the shared-state base loads and reloads. The friend queries work on those rows
 * alone, except the search for the next friend to beat, which also needs the player's own top
 * score. After a sync the base reloads first, and then listeners are told.
 */
#include "data/profile/relationship_state_model.h"

#include <algorithm>

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

void SocialNetworkData::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("id", id);
}

std::string SocialNetworkData::ToLogString() const {
    return fmt::format("[SocialNetworkData: type={}, id={}]", type, id);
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
    std::vector<std::string> networks;
    for (const SocialNetworkData& network : socialNetworks) networks.push_back(network.ToLogString());
    return fmt::format(
        "[RelationshipStateData: id={}, socialNetworks={}, name={}, progress={}, image={}, requestCount={}, "
        "timeFromLastRequest={}]",
        id, util::ICollectionExtensions::ArrayString(networks), name, progress.ToLogString(), image.value, requestCount,
        timeFromLastRequest);
}

void RelationshipScoreStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("scores", scores);
}

std::string RelationshipScoreStateData::ToLogString() const {
    return fmt::format("[RelationshipScoreStateData: id={}, scores={}]", id,
                       util::ICollectionExtensions::ArrayString(scores));
}

void RelationshipStateModel::Inject(engine::Injector& inject) {
    // The base must get its database and sync signal too, or `Init` could not load the rows.
    SharedStateModel::Inject(inject);
    inject(_progressStateModel, _relationshipsUpdateSignal);
}

std::vector<std::string> RelationshipStateModel::GetFriendIds() const {
    std::vector<std::string> ids;
    for (const RelationshipStateData& row : _sharedStateItems) ids.push_back(row.id);
    return ids;
}

std::string RelationshipStateModel::GetFriendName(std::string_view id) const {
    return FieldOf(FindRow(id), &RelationshipStateData::name);
}

int RelationshipStateModel::GetFriendMaxLevel(std::string_view id) const {
    const RelationshipStateData* row = FindRow(id);
    // Zero also stands for an unknown id, so a caller cannot tell that from a stored zero.
    return row ? row->progress.maxLevel : 0;
}

int RelationshipStateModel::GetFriendTopScore(std::string_view id) const {
    const RelationshipStateData* row = FindRow(id);
    return row ? row->progress.topScore : 0;
}

std::string RelationshipStateModel::GetFriendImage(std::string_view id) const {
    const RelationshipStateData* row = FindRow(id);
    return row ? row->image.value : std::string();
}

std::string RelationshipStateModel::GetFriendFBNetworkId(std::string_view id) const {
    const RelationshipStateData* row = FindRow(id);
    // The first network listed is taken, whatever its type. An unknown friend, or one without
    // networks, gives an empty id.
    const std::string networkId = row && !row->socialNetworks.empty() ? row->socialNetworks.front().id : "";
    engine::LogInfo("Friend State {}", networkId);
    return networkId;
}

std::optional<RelationshipStateData> RelationshipStateModel::GetNextFriendByScore() const {
    const int mine = _progressStateModel->GetTopScore();
    auto topScore = [](const RelationshipStateData& row) { return row.progress.topScore; };
    std::vector<RelationshipStateData> above, below;
    // A friend level with the player counts as above. With 500 for the player and friends at 900,
    // 600 and 300, `above` holds 900 and 600, and `below` holds 300.
    for (const RelationshipStateData& row : _sharedStateItems) (topScore(row) >= mine ? above : below).push_back(row);
    std::ranges::stable_sort(above, std::greater(), topScore);
    std::ranges::stable_sort(below, std::greater(), topScore);
    // Sorted from high to low, the last one above is the nearest to the player: 600 in that case.
    // Among equal scores it is the later in table order.
    if (!above.empty()) return above.back();
    // When nobody is level or ahead, the best of those behind is given; among equals, the earlier
    // in table order.
    if (!below.empty()) return below.front();
    engine::LogInfo("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
    return std::nullopt;
}

bool RelationshipStateModel::ValidateAfterSync() {
    SharedStateModel::ValidateAfterSync();
    engine::LogInfo("Received new relationship data");
    // The base loads before calling this, so listeners that query the model read the rows as the
    // sync left them, or the rows held before if that load failed.
    _relationshipsUpdateSignal->Dispatch();
    return true;
}

std::optional<std::vector<ScoreData>> RelationshipScoreStateModel::GetScores(std::string_view levelConfigId) const {
    const RelationshipScoreStateData* row = FindRow(levelConfigId);
    // None means the level has no row, which differs from a row whose list is empty. The scores
    // are copied, so they outlast a reload.
    return row ? std::optional(row->scores) : std::nullopt;
}

}  // namespace glitzway::data
