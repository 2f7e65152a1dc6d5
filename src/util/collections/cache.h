/*
 * Keeps made or given values by key and drops one when a new key needs room. Get goes through Add,
 * which calls CollectGarbage before it inserts, so a new entry is never its own victim. Retain
 * counts protect entries, while request counts and ages rank the unprotected ones. Releasing only
 * makes an entry eligible: it stays until a later insertion evicts it.
 */
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/base/time.h"

namespace glitzway::util {

template <class TKey, class TValue>
class ICache {
public:
    virtual ~ICache() = default;

    /// Neither form replaces an entry.
    virtual void Add(const TKey& key) = 0;
    virtual void Add(const TKey& key, TValue value) = 0;
    /// Makes the value if need be. A retained value is not evicted until it is released.
    virtual TValue Get(const TKey& key, bool retain) = 0;
    virtual void Release(const TKey& key) = 0;
    /// Releases every entry that holds the value.
    virtual void ReleaseValue(const TValue& value) = 0;
    /// Neither counts as a request.
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual std::optional<TValue> TryGetValue(const TKey& key) const = 0;
};

/// Keeps values made by a factory. A new entry in a full cache evicts the one requested least often per second of game
/// time; when all are retained, or were made this very frame, the cache grows instead.
template <class TKey, class TValue, template <class...> class Table>
class Cache : public ICache<TKey, TValue> {
public:
    using Factory = std::function<TValue(const TKey&)>;
    using Destroyer = std::function<void(TValue&)>;
    static constexpr std::size_t DefaultMaxSize = 20;

    explicit Cache(Factory factory, Destroyer destroyer = {}, std::size_t maxSize = DefaultMaxSize)
        : _factory(std::move(factory)), _destroyer(std::move(destroyer)), _maxSize(maxSize) {}

    std::size_t MaxSize() const { return _maxSize; }
    // Evicts nothing by itself. Each insertion removes at most one entry, so a cache already over
    // a lowered limit does not shrink back to it.
    void SetMaxSize(std::size_t maxSize) { _maxSize = maxSize; }

    void Add(const TKey& key) override {
        if (ContainsKey(key)) return;
        CollectGarbage();
        // The factory runs after the eviction, so if it throws, the evicted entry is gone and no
        // new one is added.
        _data.emplace(key, CacheEntry{_factory(key)});
    }

    void Add(const TKey& key, TValue value) override {
        if (ContainsKey(key)) return;
        CollectGarbage();
        _data.emplace(key, CacheEntry{std::move(value)});
    }

    TValue Get(const TKey& key, bool retain) override {
        // Read before Add, which would make it true for any key. A new entry already starts with a
        // request count of 1, so only a known one is raised.
        bool known = ContainsKey(key);
        Add(key);
        CacheEntry& entry = _data.at(key);
        if (known) ++entry.requestCount;
        if (retain) ++entry.refCount;
        return entry.value;
    }

    void Release(const TKey& key) override {
        if (auto found = _data.find(key); found != _data.end()) --found->second.refCount;
    }

    void ReleaseValue(const TValue& value) override {
        for (auto& [key, entry] : _data) {
            if (entry.value == value) --entry.refCount;
        }
    }

    bool ContainsKey(const TKey& key) const override { return _data.contains(key); }

    std::optional<TValue> TryGetValue(const TKey& key) const override {
        auto found = _data.find(key);
        return found == _data.end() ? std::nullopt : std::optional(found->second.value);
    }

private:
    struct CacheEntry {
        TValue value;
        int refCount = 0;
        int requestCount = 1;
        float creationTime = engine::Time::time();

        bool ReadyForGabage() const { return refCount == 0; }
        float RequestFrequency() const {
            float age = engine::Time::time() - creationTime;
            // An entry of age zero gets infinity, which CollectGarbage never finds below its
            // starting limit, so it is passed over.
            return age > 0 ? static_cast<float>(requestCount) / age : std::numeric_limits<float>::infinity();
        }
    };

    void CollectGarbage() {
        if (_data.size() < _maxSize) return;
        auto rarest = _data.end();
        float lowest = std::numeric_limits<float>::max();
        for (auto at = _data.begin(); at != _data.end(); ++at) {
            // With 3 requests in 6 seconds (0.5) against 1 request in 1 second (1.0), the first
            // entry is evicted, though it was requested more often.
            if (!at->second.ReadyForGabage() || at->second.RequestFrequency() >= lowest) continue;
            lowest = at->second.RequestFrequency();
            rarest = at;
        }
        if (rarest == _data.end()) return;

        // The entry leaves the table before the destroyer runs, so a destroyer that looks up the
        // key no longer finds it.
        TValue value = std::move(_data.extract(rarest).mapped().value);
        // For values with a get(), such as smart pointers, an empty one is dropped without calling
        // the destroyer.
        if constexpr (requires { value.get(); }) {
            if (!value) return;
        }
        if (_destroyer) _destroyer(value);
    }

    Table<TKey, CacheEntry> _data;
    Factory _factory;
    Destroyer _destroyer;
    std::size_t _maxSize;
};

template <class TKey, class TValue>
using MapCache = Cache<TKey, TValue, std::unordered_map>;

template <class TKey, class TValue>
using SortedCache = Cache<TKey, TValue, std::map>;

}  // namespace glitzway::util
