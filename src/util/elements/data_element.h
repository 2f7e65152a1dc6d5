#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/types/json_text.h"
#include "util/elements/scalar.h"

namespace glitzway::util {

enum class DataType { String, Number, Object, Array, Boolean, Null };

class DataElement;
class DataHandle;
using DataPair = std::pair<std::string, DataHandle>;

/// A share in an element, with forgiving lookups: `config["connection"]["server"]` answers the null element when any
/// level is missing. An empty handle, which is what a JSON null becomes, is not the null element, but reads as nothing
/// too. Handles are equal when they share the same element.
class DataHandle {
public:
    DataHandle() = default;
    DataHandle(std::nullptr_t) {}
    template <std::derived_from<DataElement> Element>
    DataHandle(std::shared_ptr<Element> element) : _element(std::move(element)) {}
    /// Makes a new scalar element.
    template <class Value>
    requires std::constructible_from<Scalar, Value> DataHandle(Value value)
        : DataHandle(FromScalar(Scalar(std::move(value)))) {}

    explicit operator bool() const { return _element != nullptr; }
    /// Throws for an empty handle.
    DataElement* operator->() const;
    DataElement* get() const { return _element.get(); }
    bool operator==(const DataHandle&) const = default;

    bool IsNull() const;
    DataHandle operator[](std::string_view key) const;
    DataHandle operator[](int index) const;
    bool ContainsKey(std::string_view key) const;
    int Count() const;
    /// Both last until the element changes or goes.
    std::span<const DataPair> GetDataPairs() const;
    std::span<const DataHandle> items() const;
    std::string ToString() const;

    /// Converts a scalar as `ConvertScalar` does; an empty handle gives zero. Anything gives a text, and anything but a
    /// scalar gives the `int` 0, where other types throw `InvalidConversion`.
    template <class T>
    T As() const;

private:
    static DataHandle FromScalar(Scalar value);
    const DataElement& OrNull() const;

    std::shared_ptr<DataElement> _element;
};

/// A node of a JSON document: the base of objects, arrays, scalars and the null element. One element may sit in several
/// trees, but never inside itself.
class DataElement {
public:
    /// Reads the first value of a text, which may hold comments and single quotes. Throws `engine::JsonError`.
    static DataHandle Parse(std::string_view text);
    /// The one element that stands for everything missing.
    static DataHandle Null();
    static Uri ErrorUri() { return {"http://0.0.0.0/"}; }

    virtual ~DataElement() = default;

    virtual util::DataType DataType() const = 0;
    bool IsNull() const { return this == Null().get(); }
    /// Null for anything but a scalar.
    virtual const Scalar* scalar() const { return nullptr; }

    virtual int Count() const { return 0; }
    virtual bool ContainsKey(std::string_view /*key*/) const { return false; }
    virtual DataHandle Item(std::string_view /*key*/) const { return Null(); }
    virtual DataHandle Item(int /*index*/) const { return Null(); }
    virtual std::span<const DataPair> GetDataPairs() const { return {}; }
    virtual std::span<const DataHandle> items() const { return {}; }

    virtual void Set(std::string_view /*key*/, DataHandle /*element*/) {}
    virtual void Set(int /*index*/, DataHandle /*element*/) {}
    virtual void Merge(const DataHandle& /*other*/) {}

    /// A scalar's plain text, or a container's JSON. A parsed root answers its source until anything in it changes.
    virtual std::string ToString() const;
    /// Both write JSON, and throw for the null element and for a scalar with no value. Only the stream form takes dates
    /// and the other scalars that are quoted without being text.
    void Save(std::string& text) const;
    void Save(std::ostream& stream) const;

protected:
    void MarkChanged();

private:
    /// Counts up with every change to any element, so that an ancestor can tell that its text is stale.
    using Stamp = std::uint64_t;

    Stamp LastChange() const;
    void CacheText(std::string json) const;

    Stamp _changedAt = 1;
    mutable Stamp _syncedAt = 0;
    mutable std::string _json;
};

class NullElement : public DataElement {
public:
    static DataHandle Instance() { return Null(); }

    util::DataType DataType() const override { return util::DataType::Null; }
    std::string ToString() const override { return {}; }
};

class DataPrimitve : public DataElement {
public:
    explicit DataPrimitve(Scalar value = {}) : _value(std::move(value)) {}

    const Scalar& Value() const { return _value; }
    const Scalar* scalar() const override { return &_value; }
    util::DataType DataType() const override;
    std::string ToString() const override { return ScalarText(_value); }

private:
    Scalar _value;
};

template <class T>
T DataHandle::As() const {
    if constexpr (std::same_as<T, std::string>) {
        return ToString();
    } else {
        if constexpr (std::same_as<T, Uri>) {
            if (!_element) return DataElement::ErrorUri();
        }
        if (_element && _element->scalar()) return ConvertScalar<T>(*_element->scalar());
        if (_element && !std::same_as<T, int>) throw InvalidConversion("the element is not a scalar");
        return T{};
    }
}

}  // namespace glitzway::util
