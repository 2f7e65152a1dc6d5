#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::data {

class SettingsStateModel;

struct TextConfigData : ConfigRow<TextConfigData> {
    static constexpr std::string_view GetTableName() { return "text_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string key;
    std::string value;
    /// None matches the settings of a player who has chosen no language.
    std::optional<std::string> lang;
};

/// Texts by key, in the player's language alone: there is no falling back on another.
class TextConfigModel : public ConfigModel<TextConfigData> {
public:
    void Inject(engine::Injector& inject) override;

    std::optional<std::string> GetText(std::string_view key) const;

private:
    engine::Injected<SettingsStateModel> _settings;
};

}  // namespace glitzway::data
