#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glitzway::presentation {

/// Which bundle holds which resource, and under what name.
class AssetCatalog {
public:
    struct Entry {
        std::string name;
        std::string bundle;
    };

    /// From the asset server's answer. Anything unusable is logged and gives the empty catalog.
    static AssetCatalog Parse(std::string_view response);

    /// Empty texts for a path that is not listed.
    Entry operator[](std::string_view assetPath) const;

private:
    std::map<std::string, Entry, std::less<>> _index;
};

}  // namespace glitzway::presentation
