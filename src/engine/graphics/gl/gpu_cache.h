#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/gpu_key.h"

namespace glitzway::engine::gl {

/// The GPU's copies of one kind of asset, each made when it is first drawn.
template <class Copy>
class GpuCache {
public:
    /// The arguments make the copy, when there is none or the asset has changed since.
    template <class... Arguments>
    Copy& Get(const GpuKey& key, const Arguments&... arguments) {
        Entry& entry = _entries[key.revision().get()];
        if (entry.owner.expired() || entry.revision != *key.revision()) {
            entry.copy.emplace(arguments...);
            entry.owner = key.revision();
            entry.revision = *key.revision();
        }
        return *entry.copy;
    }

    /// Frees the copies of assets that are gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.owner.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<int> owner;
        int revision = 0;
        std::optional<Copy> copy;
    };

    std::unordered_map<const int*, Entry> _entries;
};

}  // namespace glitzway::engine::gl
