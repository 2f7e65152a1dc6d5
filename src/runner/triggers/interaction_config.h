#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "engine/types/fields.h"

namespace glitzway::runner {

/// What a contact looks and sounds like. The listener is the runner, the other is what it touched. An empty name
/// means none.
struct InteractionDescription {
    /// A point on a collider's bounds.
    enum class EffectLocator { RELATIVE, ABOVE, TOP, FRONT, MIDDLE, LEFT, RIGHT, BACK, BOTTOM, BELOW };
    friend void DescribeEnum(engine::EnumNames<EffectLocator>& names) {
        names.InOrder({"RELATIVE", "ABOVE", "TOP", "FRONT", "MIDDLE", "LEFT", "RIGHT", "BACK", "BOTTOM", "BELOW"});
    }

    void Describe(engine::Fields& fields);

    bool attachToListener = false;
    bool attachToOther = false;
    /// A template under "Effects/", as is `otherEffect`.
    std::string listenerEffect;
    EffectLocator listenerLocator = EffectLocator::MIDDLE;
    std::string listenerAnimationName;
    std::string otherEffect;
    EffectLocator otherLocator = EffectLocator::MIDDLE;
    std::string otherAnimationName;
    std::string sound;
};

/// By the listener's id followed directly by the other's, such as "PlayerSoftCurrency", or by a fixed key such as
/// "PlayerGround".
using InteractionTable = std::map<std::string, InteractionDescription, std::less<>>;

struct InteractionConfigData : data::ConfigRow<InteractionConfigData, data::RowFormat::Blob> {
    static constexpr std::string_view GetTableName() { return "interaction_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "InteractionConfigData"; }

    std::string id;
    InteractionTable dictionary;
};

/// Only the first row counts.
class InteractionConfigModel : public data::ConfigModel<InteractionConfigData> {
public:
    std::string GetDefaultId() const { return _configs.empty() ? "" : _configs.front().id; }
    InteractionTable dictionary() const { return _configs.empty() ? InteractionTable() : _configs.front().dictionary; }
};

}  // namespace glitzway::runner
