#include "util/elements/data_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "util/collections/collection_extensions.h"

namespace glitzway::util {

std::vector<std::string> DataObject::Keys() const {
    return ICollectionExtensions::Select(_values, &DataPair::first);
}

std::vector<DataHandle> DataObject::Values() const {
    return ICollectionExtensions::Select(_values, &DataPair::second);
}

std::optional<DataHandle> DataObject::TryGetValue(std::string_view key) const {
    auto found = std::ranges::find(_values, key, &DataPair::first);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

void DataObject::Set(std::string_view key, DataHandle element) {
    const DataPair pair(key, std::move(element));
    auto found = std::ranges::find(_values, key, &DataPair::first);
    MarkChanged();
    if (found == _values.end()) {
        _values.push_back(pair);
        OnChanged(CollectionAction::Add, {&pair, 1}, {});
    } else {
        const DataPair old = std::exchange(*found, pair);
        OnChanged(CollectionAction::Replace, {&pair, 1}, {&old, 1});
    }
}

void DataObject::Add(std::string_view key, DataHandle element) {
    if (ContainsKey(key)) throw std::invalid_argument(fmt::format("the key \"{}\" is already present", key));
    Set(key, std::move(element));
}

void DataObject::AddRange(std::span<const DataPair> pairs) {
    for (const auto& [key, element] : pairs) Add(key, element);
}

bool DataObject::Remove(std::string_view key) {
    MarkChanged();
    auto found = std::ranges::find(_values, key, &DataPair::first);
    if (found == _values.end()) return false;
    const DataPair old = std::move(*found);
    _values.erase(found);
    OnChanged(CollectionAction::Remove, {}, {&old, 1});
    return true;
}

void DataObject::Clear() {
    MarkChanged();
    OnChanged(CollectionAction::Reset, {}, std::exchange(_values, {}));
}

void DataObject::Merge(const DataHandle& other) {
    if (!other || other->DataType() != util::DataType::Object) return;
    MarkChanged();
    for (const auto& [key, element] : other.GetDataPairs()) {
        if (!ContainsKey(key)) Set(key, element);
    }
}

}  // namespace glitzway::util
