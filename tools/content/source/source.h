#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/source/problems.h"
#include "engine/types/json.h"

namespace glitzway::content {

struct Node;

/// One YAML file, fully expanded, as JSON that still knows where each of its nodes was written. Copies share the
/// same JSON.
class Source {
public:
    Source(std::string name, Node root);

    /// The path under its folder, without the extension: "Props/Palm".
    const std::string& name() const;
    const engine::Json& json() const;

    /// Where a node of `json()` was written, which may be in a file that this one extends. Any other node, a copy
    /// included, gives the top of this source.
    Location Locate(const engine::Json* node) const;
    Location location() const { return Locate(nullptr); }

    /// Reads the whole source strictly into a described type. Call it inside `Build::Check` or `WriteCached`.
    template <class T>
    T Read() const {
        T value{};
        engine::ReadContent(json(), value);
        return value;
    }

private:
    struct Data;
    std::shared_ptr<const Data> _data;
};

/// The first string under `node` that is exactly `text`, depth first: where a name was written, for a problem about
/// it. Null when there is none.
const engine::Json* FindText(const engine::Json& node, std::string_view text);

}  // namespace glitzway::content
