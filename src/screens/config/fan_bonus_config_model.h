#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/single_row_config_model.h"

namespace glitzway::screens {

/// What the fans say during a run, under which names, and the texts of the tips that runs choose by key. The fans'
/// maps are keyed by the avatar's name: "Stache", "TeenGirl" or "Hipster".
struct FanBonusConfigData : data::ConfigRow<FanBonusConfigData, data::RowFormat::Blob> {
    static constexpr std::string_view GetTableName() { return "fan_bonus_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "FanBonusConfigData"; }

    std::string id;
    std::map<std::string, std::vector<std::string>> usernames;
    std::map<std::string, std::vector<std::string>> messages;
    std::map<std::string, std::string> globalTips;
};

/// The first row's fans and tips.
class FanBonusConfigModel : public data::SingleRowConfigModel<FanBonusConfigData> {
public:
    const std::map<std::string, std::vector<std::string>>& usernames() const { return row().usernames; }
    const std::map<std::string, std::vector<std::string>>& messages() const { return row().messages; }
    const std::map<std::string, std::string>& globalTips() const { return row().globalTips; }
};

}  // namespace glitzway::screens
