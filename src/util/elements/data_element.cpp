#include "util/elements/data_element.h"

#include <algorithm>
#include <ostream>

#include "util/elements/json_writer.h"
#include "util/elements/tokenwise_parser.h"

namespace glitzway::util {

DataHandle DataHandle::FromScalar(Scalar value) {
    return std::make_shared<DataPrimitve>(std::move(value));
}

DataElement* DataHandle::operator->() const {
    if (!_element) throw std::logic_error("the element handle is empty");
    return _element.get();
}

const DataElement& DataHandle::OrNull() const {
    return *(_element ? get() : DataElement::Null().get());
}

bool DataHandle::IsNull() const {
    return _element && _element->IsNull();
}

DataHandle DataHandle::operator[](std::string_view key) const {
    return OrNull().Item(key);
}

DataHandle DataHandle::operator[](int index) const {
    return OrNull().Item(index);
}

bool DataHandle::ContainsKey(std::string_view key) const {
    return OrNull().ContainsKey(key);
}

int DataHandle::Count() const {
    return OrNull().Count();
}

std::span<const DataPair> DataHandle::GetDataPairs() const {
    return OrNull().GetDataPairs();
}

std::span<const DataHandle> DataHandle::items() const {
    return OrNull().items();
}

std::string DataHandle::ToString() const {
    return OrNull().ToString();
}

DataHandle DataElement::Parse(std::string_view text) {
    DataHandle root = TokenwiseParser().Parse(text);
    if (!root) throw engine::JsonError("the text holds no value");
    root->CacheText(std::string(text));
    return root;
}

DataHandle DataElement::Null() {
    static const DataHandle instance = std::make_shared<NullElement>();
    return instance;
}

std::string DataElement::ToString() const {
    if (_syncedAt != LastChange()) {
        std::string json;
        Save(json);
        CacheText(std::move(json));
    }
    return _json;
}

void DataElement::Save(std::string& text) const {
    WriteJson(*this, text, QuotedKinds::TextOnly);
}

void DataElement::Save(std::ostream& stream) const {
    std::string json;
    WriteJson(*this, json, QuotedKinds::All);
    stream << json;
}

void DataElement::MarkChanged() {
    static Stamp latest = 1;
    _changedAt = ++latest;
}

DataElement::Stamp DataElement::LastChange() const {
    Stamp last = _changedAt;
    auto include = [&](const DataHandle& child) {
        if (child) last = std::max(last, child->LastChange());
    };
    for (const auto& [key, child] : GetDataPairs()) include(child);
    for (const DataHandle& child : items()) include(child);
    return last;
}

void DataElement::CacheText(std::string json) const {
    _json = std::move(json);
    _syncedAt = LastChange();
}

DataType DataPrimitve::DataType() const {
    if (std::holds_alternative<std::monostate>(_value)) return util::DataType::Null;
    if (std::holds_alternative<bool>(_value)) return util::DataType::Boolean;
    return ObjectExtensions::IsNumber(_value) ? util::DataType::Number : util::DataType::String;
}

}  // namespace glitzway::util
