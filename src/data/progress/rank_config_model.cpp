/*
 * Names the columns of a rank row and answers two questions over the loaded rows: all ranks in
 * index order, and the one rank that an amount of experience reaches. Both answers are copies.
 */
#include "data/progress/rank_config_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void RankConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("index", index);
    fields("name", name);
    fields("xp", xp);
    fields("rankUpTextId", rankUpTextId);
    fields("restrictions", restrictions);
    fields("properties", properties);
}

std::string RankConfigData::ToLogString() const {
    return fmt::format(
        "RankConfigData: Id:{}, Name: {}, Xp:{}, RankUpTextId:{}, Index:{},Restrictions:{},Properties:{}", id, name, xp,
        rankUpTextId, index, ArrayString(restrictions), ArrayString(properties));
}

std::vector<RankConfigData> RankConfigModel::GetRanks() const {
    return SortedBy(_configs, &RankConfigData::index);
}

std::optional<RankConfigData> RankConfigModel::GetRankForXp(int xp) const {
    const RankConfigData* held = nullptr;
    for (const RankConfigData& rank : _configs) {
        // The threshold itself is not enough: with ranks at 0, 100 and 250, 100 gives the rank at
        // 0 and 101 the one at 100. Rows need no order, and of equal thresholds the later row
        // wins.
        if (rank.xp < xp && (!held || rank.xp >= held->xp)) held = &rank;
    }
    return CopyOf(held);
}

}  // namespace glitzway::data
