/*
 * Finds a text by scanning the rows for the first whose key and language both match, asking the
 * settings for the language during the scan instead of keeping a copy of it.
 */
#include "data/parameters/text_config_model.h"

#include "data/settings/settings_state_model.h"

namespace glitzway::data {

void TextConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("key", key);
    fields("value", value);
    fields("lang", lang);
}

std::string TextConfigData::ToLogString() const {
    return fmt::format("TextConfigData: Id:{}, Key: {}, Value: {}, Lang:{}", id, key, value, lang.value_or(""));
}

void TextConfigModel::Inject(engine::Injector& inject) {
    // This override replaces the base's, whose database and sync signal `Init` needs.
    ConfigModel::Inject(inject);
    inject(_settings);
}

std::optional<std::string> TextConfigModel::GetText(std::string_view key) const {
    for (const TextConfigData& text : _configs) {
        if (text.key == key && text.lang == _settings->Language()) return text.value;
    }
    return std::nullopt;
}

}  // namespace glitzway::data
