#pragma once

#include <optional>
#include <vector>

#include "util/elements/collection_action.h"
#include "util/elements/data_element.h"

namespace glitzway::util {

/// A JSON object: elements under case-sensitive keys, in the order in which the keys were added.
class DataObject : public DataElement {
public:
    DataObject() = default;
    explicit DataObject(std::span<const DataPair> pairs) { AddRange(pairs); }

    util::DataType DataType() const override { return util::DataType::Object; }
    int Count() const override { return static_cast<int>(_values.size()); }
    std::span<const DataPair> GetDataPairs() const override { return _values; }
    std::vector<std::string> Keys() const;
    std::vector<DataHandle> Values() const;

    using DataElement::Item;
    DataHandle Item(std::string_view key) const override { return TryGetValue(key).value_or(Null()); }
    std::optional<DataHandle> TryGetValue(std::string_view key) const;
    bool ContainsKey(std::string_view key) const override { return TryGetValue(key).has_value(); }
    bool Contains(const DataPair& pair) const { return TryGetValue(pair.first) == std::optional(pair.second); }

    using DataElement::Set;
    void Set(std::string_view key, DataHandle element) override;
    /// Both throw `std::invalid_argument` for a key that is already there.
    void Add(std::string_view key, DataHandle element);
    void AddRange(std::span<const DataPair> pairs);
    bool Remove(std::string_view key);
    bool Remove(const DataPair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear();
    /// Takes a share in each member of another object whose key is new here. Nested objects are not merged.
    void Merge(const DataHandle& other) override;

protected:
    virtual void OnChanged(CollectionAction, std::span<const DataPair> /*newItems*/,
                           std::span<const DataPair> /*oldItems*/) {}

private:
    std::vector<DataPair> _values;
};

}  // namespace glitzway::util
