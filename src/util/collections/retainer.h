#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace glitzway::util {

/// Something that keeps objects alive for as long as it lives itself.
template <class T = void>
class IRetainer {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<T> object) = 0;
};

/// Holds each object once and never lets go. `Retainer<>` takes objects of any type.
template <class T = void>
class Retainer : public IRetainer<T> {
public:
    void Retain(std::shared_ptr<T> object) override {
        if (std::ranges::find(_objects, object) == _objects.end()) _objects.push_back(std::move(object));
    }

private:
    std::vector<std::shared_ptr<T>> _objects;
};

}  // namespace glitzway::util
