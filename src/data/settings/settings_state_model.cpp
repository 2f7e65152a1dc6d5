/*
 * Changes the player's settings in memory and saves after each change, returning the result of the
 * save. Switches and language are fields of their own, while promotion eligibility and the granted
 * transactions live in the generic property list. The grants are one text, split on reading and
 * joined again on writing.
 */
#include "data/settings/settings_state_model.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

using engine::BoolText;

// Both texts are property ids inside the saved record, so renaming one leaves the values already
// saved under the old id unread.
constexpr std::string_view kEligibleForPromotion = "eligibleForPromotion";
constexpr std::string_view kGrantedTransactions = "grantedTransactions";
constexpr std::string_view kTransactionSeparator = ";";
constexpr std::size_t kGrantsKept = 50;

// Looks the property up without creating it, which lets WasGranted stay const. A missing or empty
// property means no grants.
std::vector<std::string> GrantedTransactions(const Properties& properties) {
    const GenericPropertyData* granted = FindProperty(properties, kGrantedTransactions);
    if (!granted || granted->value.empty()) return {};
    return engine::Split(granted->value, kTransactionSeparator);
}

void SettingsStateData::Describe(engine::Fields& fields) {
    fields("sound", sound);
    fields("music", music);
    fields("vibration", vibration);
    fields("noAds", noAds);
    fields("language", language);
    fields("properties", properties);
}

std::string SettingsStateData::ToLogString() const {
    return fmt::format("SettingsStateData: Sound:{}, Music:{}, Vibration:{}, NoAds:{},\n\tProperties:{}",
                       BoolText(sound), BoolText(music), BoolText(vibration), BoolText(noAds), ArrayString(properties));
}

bool SettingsStateModel::SetNoAds(bool flag) {
    EnsureLoaded();
    _data.noAds = flag;
    engine::LogInfo("SettingsStataModel.SetNoAds : settings noAds to:{}", BoolText(flag));
    return Save();
}

bool SettingsStateModel::SetLanguage(std::string newLang) {
    _data.language = std::move(newLang);
    return Save();
}

bool SettingsStateModel::EligibleForPromotion() {
    // The read adds the property when it is missing, so this method cannot be const. Nothing is
    // saved here; the addition goes out with the next save.
    return GenericPropertyListExtensions::GetBoolProperty(_data.properties, kEligibleForPromotion);
}

bool SettingsStateModel::SetPromotionEligibility(bool isEligible) {
    GenericPropertyListExtensions::SetProperty(_data.properties, kEligibleForPromotion, isEligible);
    return Save();
}

bool SettingsStateModel::WasGranted(std::string_view transactionId) const {
    return std::ranges::count(GrantedTransactions(_data.properties), transactionId) > 0;
}

// Does not look for duplicates, so WasGranted has to be asked first. The id must not contain the
// separator, or it would be read back as several ids.
bool SettingsStateModel::RecordGrant(std::string_view transactionId) {
    EnsureLoaded();
    std::vector<std::string> granted = GrantedTransactions(_data.properties);
    granted.emplace_back(transactionId);
    // Drops from the front, where the oldest are: with 50 kept, a 51st id pushes out the first.
    if (granted.size() > kGrantsKept) granted.erase(granted.begin(), granted.end() - kGrantsKept);
    GenericPropertyListExtensions::SetProperty(_data.properties, kGrantedTransactions, PropertyType::String,
                                               fmt::format("{}", fmt::join(granted, kTransactionSeparator)));
    return Save();
}

bool SettingsStateModel::Toggle(bool& setting) {
    // The reference is to a field of _data, so the save already includes the flip. The result
    // tells whether saving worked, not the new position of the switch.
    setting = !setting;
    return Save();
}

}  // namespace glitzway::data
