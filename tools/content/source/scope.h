#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/source/node.h"

namespace glitzway::content {

/// The names that `$` can reach at one place in a source. Inner names hide outer ones.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, Node value) { _values.insert_or_assign(name, std::move(value)); }

    const Node* Find(std::string_view name) const {
        if (const auto found = _values.find(name); found != _values.end()) return &found->second;
        return _outer ? _outer->Find(name) : nullptr;
    }

private:
    const Scope* _outer;
    std::map<std::string, Node, std::less<>> _values;
};

}  // namespace glitzway::content
