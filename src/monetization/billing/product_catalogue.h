#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/purchasing/purchasing.h"

namespace glitzway::monetization {

class OvraLocalConfig;

/// The products that the SDK's configuration lists, each with a game id and a store id.
class ProductCatalogue {
public:
    ProductCatalogue() = default;
    /// Skips entries that lack an id or a known type, and those that repeat a game id.
    explicit ProductCatalogue(const OvraLocalConfig& config);

    std::vector<engine::ProductDefinition> Definitions() const;
    /// Takes either kind of id; where a text is both, it is the store id.
    std::optional<std::string> StoreIdOf(const std::string& itemId) const;
    std::optional<std::string> GameIdOf(const std::string& storeId) const;
    bool RemovesAds(const std::string& itemId) const;

private:
    struct Entry {
        std::string id;
        std::string iapId;
        engine::ProductType type;
        bool noAds;
    };

    const Entry* Find(std::string Entry::*field, const std::string& value) const;

    std::vector<Entry> _entries;
};

}  // namespace glitzway::monetization
