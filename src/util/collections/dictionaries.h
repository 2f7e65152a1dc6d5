#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

/// Maps that differ in what a read of a missing key answers, and in whether they keep that answer.
namespace glitzway::util {

/// The entries that all of them share, in key order.
template <class TKey, class TValue>
class Dictionary : public std::map<TKey, TValue, std::less<>> {
public:
    void Set(TKey key, TValue value) { this->insert_or_assign(std::move(key), std::move(value)); }
};

/// Answers a fixed default.
template <class TKey, class TValue>
class DefaultingDictionary : public Dictionary<TKey, TValue> {
public:
    explicit DefaultingDictionary(TValue defaultValue = {}) : _default(std::move(defaultValue)) {}

    const TValue& operator[](const TKey& key) const {
        auto found = this->find(key);
        return found == this->end() ? _default : found->second;
    }

    bool AddIfMissing(TKey key, TValue value) { return this->try_emplace(std::move(key), std::move(value)).second; }
    bool AddIfMissing(std::pair<TKey, TValue> pair) { return this->insert(std::move(pair)).second; }

    const TValue& Default() const { return _default; }
    void SetDefault(TValue value) { _default = std::move(value); }

private:
    TValue _default;
};

/// Computes the answer anew at every read.
template <class TKey, class TValue>
class DictionaryMapper : public Dictionary<TKey, TValue> {
public:
    using Mapper = std::function<TValue(const TKey&)>;

    explicit DictionaryMapper(Mapper mapper = {}) : _mapper(std::move(mapper)) {}

    TValue operator[](const TKey& key) const {
        if (auto found = this->find(key); found != this->end()) return found->second;
        return _mapper ? _mapper(key) : TValue{};
    }

private:
    Mapper _mapper;
};

/// Computes the answer once and keeps it.
template <class TKey, class TValue>
class CachedMapper : public DictionaryMapper<TKey, TValue> {
public:
    using DictionaryMapper<TKey, TValue>::DictionaryMapper;

    TValue& operator[](const TKey& key) {
        if (auto found = this->find(key); found != this->end()) return found->second;
        return this->try_emplace(key, DictionaryMapper<TKey, TValue>::operator[](key)).first->second;
    }
};

/// Creates the missing value and keeps it. With values rather than references, that is the same thing.
template <class TKey, class TValue>
using AutoDictionary = CachedMapper<TKey, TValue>;

template <class TKey, class TValue>
using Index = AutoDictionary<TKey, std::vector<TValue>>;

}  // namespace glitzway::util
