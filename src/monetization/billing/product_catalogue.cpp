/*
 * Reads the purchasable items from the local configuration once, in the constructor, and answers
 * from that list afterwards. Each entry ties a game id to a store id, and the lookups in both
 * directions share Find, which takes the field to compare.
 */
#include "monetization/billing/product_catalogue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "monetization/bridge/support/ovra_local_config.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

std::string Text(const Json& entry, std::string_view key) {
    return OvraUtils::TextAt(entry, key).value_or("");
}

// The match is exact, so "Consumable" is rejected. The constructor skips an entry whose type is
// not recognised.
std::optional<ProductType> ParseProductType(const std::string& text) {
    if (text == "consumable") return ProductType::Consumable;
    if (text == "non-consumable") return ProductType::NonConsumable;
    if (text == "subscription") return ProductType::Subscription;
    LogError("Billing::ParseProductType: failed to parse product type - {}", text);
    return std::nullopt;
}

}  // namespace

ProductCatalogue::ProductCatalogue(const OvraLocalConfig& config) {
    const Json* iaps = config.GetArray({"billing", "iaps"});
    // Without the array the catalogue stays empty and lookups find nothing.
    if (!iaps) return;
    for (const Json& iap : *iaps) {
        const auto type = iap.is_object() ? ParseProductType(Text(iap, "type")) : std::nullopt;
        if (!type) continue;
        // Accepts the JSON value true or the text "true" in any case; a missing key means false.
        // Reading with value needs an object, and other entries have been skipped above.
        const bool noAds = iap.value("noAds", Json()) == true || EqualsIgnoreCase(Text(iap, "noAds"), "true");
        Entry entry{Text(iap, "id"), Text(iap, "iapId"), *type, noAds};
        // The first entry with a game id wins. Store ids are not compared, so two entries may
        // share one.
        if (Find(&Entry::id, entry.id)) {
            LogError("Billing: the catalogue repeats the id {}", entry.id);
        } else if (!entry.id.empty() && !entry.iapId.empty()) {
            _entries.push_back(std::move(entry));
        }
    }
}

std::vector<ProductDefinition> ProductCatalogue::Definitions() const {
    const char* store = Application::platform() == Platform::IOS ? "AppleAppStore" : "GooglePlay";
    std::vector<ProductDefinition> definitions;
    // The store id serves as both ids of the definition, which is why products are looked up and
    // listed locally by store id.
    for (const Entry& entry : _entries) definitions.push_back({entry.iapId, entry.type, entry.iapId, store});
    return definitions;
}

std::optional<std::string> ProductCatalogue::StoreIdOf(const std::string& itemId) const {
    // Store ids are tried first, so a store id comes back unchanged and the result can be passed
    // in again.
    if (Find(&Entry::iapId, itemId)) return itemId;
    const Entry* entry = Find(&Entry::id, itemId);
    return entry ? std::optional(entry->iapId) : std::nullopt;
}

std::optional<std::string> ProductCatalogue::GameIdOf(const std::string& storeId) const {
    const Entry* entry = Find(&Entry::iapId, storeId);
    return entry ? std::optional(entry->id) : std::nullopt;
}

bool ProductCatalogue::RemovesAds(const std::string& itemId) const {
    const std::optional<std::string> storeId = StoreIdOf(itemId);
    // Checks every entry, so one marked entry is enough when several share a store id. An unknown
    // item has no store id, which equals none of them.
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.noAds && entry.iapId == storeId; });
}

// The pointer leads into _entries and holds only while the vector is unchanged.
const ProductCatalogue::Entry* ProductCatalogue::Find(std::string Entry::*field, const std::string& value) const {
    const auto found = std::ranges::find(_entries, value, field);
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace glitzway::monetization
