#pragma once

#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/single_row_config_model.h"

namespace glitzway::screens {

/// What the player is called at each fame level, and a line about it. Both lists are read by the level, from 0.
struct TitleConfigData : data::ConfigRow<TitleConfigData> {
    static constexpr std::string_view GetTableName() { return "title_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "TitleConfigData"; }

    std::string id;
    std::vector<std::string> titles;
    std::vector<std::string> descriptions;
};

/// The first row's titles. A level that the lists do not reach has an empty title and description.
class TitleConfigModel : public data::SingleRowConfigModel<TitleConfigData> {
public:
    const std::vector<std::string>& titles() const { return row().titles; }
    const std::vector<std::string>& descriptions() const { return row().descriptions; }

    std::string GetTitle(int fameLevel) const { return At(titles(), fameLevel); }
    std::string GetDescription(int fameLevel) const { return At(descriptions(), fameLevel); }

private:
    static std::string At(const std::vector<std::string>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : std::string();
    }
};

}  // namespace glitzway::screens
