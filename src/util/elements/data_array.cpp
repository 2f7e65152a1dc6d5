#include "util/elements/data_array.h"

#include "util/collections/enumerable_extensions.h"

namespace glitzway::util {

int DataArray::IndexOf(const DataHandle& element) const {
    return EnumerableExtensions::FirstIndex(_list, [&](const DataHandle& held) { return held == element; });
}

void DataArray::Set(int index, DataHandle element) {
    const DataHandle old = std::exchange(_list.at(index), element);
    MarkChanged();
    OnChanged(CollectionAction::Replace, {&element, 1}, {&old, 1});
}

void DataArray::Add(DataHandle element) {
    if (element) Insert(Count(), std::move(element));
}

void DataArray::AddRange(std::vector<DataHandle> elements) {
    _list.insert(_list.end(), elements.begin(), elements.end());
    MarkChanged();
    OnChanged(CollectionAction::Add, elements, {});
}

void DataArray::Insert(int index, DataHandle element) {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    _list.insert(_list.begin() + index, element);
    MarkChanged();
    OnChanged(CollectionAction::Add, {&element, 1}, {});
}

void DataArray::RemoveAt(int index) {
    const DataHandle old = _list.at(index);
    _list.erase(_list.begin() + index);
    MarkChanged();
    OnChanged(CollectionAction::Remove, {}, {&old, 1});
}

bool DataArray::Remove(const DataHandle& element) {
    MarkChanged();
    int index = IndexOf(element);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void DataArray::Clear() {
    MarkChanged();
    OnChanged(CollectionAction::Reset, {}, std::exchange(_list, {}));
}

}  // namespace glitzway::util
