#pragma once

#include <vector>

#include "util/elements/collection_action.h"
#include "util/elements/data_element.h"

namespace glitzway::util {

/// A JSON array. Searches compare handles, not content, and a position outside it throws `std::out_of_range`.
class DataArray : public DataElement {
public:
    DataArray() = default;
    explicit DataArray(std::vector<DataHandle> elements) : _list(std::move(elements)) {}

    util::DataType DataType() const override { return util::DataType::Array; }
    int Count() const override { return static_cast<int>(_list.size()); }
    std::span<const DataHandle> items() const override { return _list; }

    using DataElement::Item;
    DataHandle Item(int index) const override { return _list.at(index); }
    int IndexOf(const DataHandle& element) const;
    bool Contains(const DataHandle& element) const { return IndexOf(element) >= 0; }

    using DataElement::Set;
    void Set(int index, DataHandle element) override;
    /// Ignores an empty handle, which every other operation keeps.
    void Add(DataHandle element);
    void AddRange(std::vector<DataHandle> elements);
    void Insert(int index, DataHandle element);
    void RemoveAt(int index);
    bool Remove(const DataHandle& element);
    void Clear();

protected:
    virtual void OnChanged(CollectionAction, std::span<const DataHandle> /*newItems*/,
                           std::span<const DataHandle> /*oldItems*/) {}

private:
    std::vector<DataHandle> _list;
};

}  // namespace glitzway::util
