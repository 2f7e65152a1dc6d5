#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/events/delegate.h"
#include "util/collections/retainer.h"
#include "util/elements/data_array.h"
#include "util/elements/data_object.h"

namespace glitzway::util {

/// Called with the container, the kind of change, the items that went and the items that came.
template <class TItem>
class CollectionChangedEventHandler
    : public engine::Delegate<DataElement, CollectionAction, std::span<const TItem>, std::span<const TItem>> {
public:
    using CollectionChangedEventHandler::Delegate::Delegate;

    bool IsBoundTo(const engine::Object& target) const { return this->_owner == target.lifetime(); }
};

template <class THandler>
class IPublisher {
public:
    virtual ~IPublisher() = default;

    /// Does nothing when an equal handler is subscribed already.
    virtual void Subscribe(const THandler& handler) = 0;
    /// This subscription lasts as long as the retainer does, and cannot be ended sooner.
    virtual void Subscribe(IRetainer<THandler>& target, const THandler& handler) = 0;
    virtual void UnSubscribe(const THandler& handler) = 0;
    /// Removes every handler that is bound to the object.
    virtual void UnSubscribe(const engine::Object& target) = 0;
};

template <class TItem>
using INotifyCollectionChanged = IPublisher<CollectionChangedEventHandler<TItem>>;

/// A container of elements that tells its subscribers after each change to its own items; clearing it is a `Reset`. A
/// handler must not subscribe or unsubscribe on the container that is calling it.
template <class Container, class TItem>
class Observable : public Container, public INotifyCollectionChanged<TItem> {
public:
    using Handler = CollectionChangedEventHandler<TItem>;

    void Subscribe(const Handler& handler) override {
        if (std::ranges::find(_handlers, handler) == _handlers.end()) _handlers.push_back(handler);
    }

    void Subscribe(IRetainer<Handler>& target, const Handler& handler) override {
        auto retained = std::make_shared<Handler>(handler);
        _autoReleaseHandlers.push_back(retained);
        target.Retain(std::move(retained));
    }

    void UnSubscribe(const Handler& handler) override { std::erase(_handlers, handler); }

    void UnSubscribe(const engine::Object& target) override {
        std::erase_if(_handlers, [&](const Handler& handler) { return handler.IsBoundTo(target); });
    }

private:
    void OnChanged(CollectionAction action, std::span<const TItem> newItems, std::span<const TItem> oldItems) override {
        for (const Handler& handler : _handlers) handler(*this, action, oldItems, newItems);
        std::erase_if(_autoReleaseHandlers, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : _autoReleaseHandlers) {
            if (auto handler = weak.lock()) (*handler)(*this, action, oldItems, newItems);
        }
    }

    std::vector<Handler> _handlers;
    std::vector<std::weak_ptr<Handler>> _autoReleaseHandlers;
};

using ObservableDataObject = Observable<DataObject, DataPair>;
using ObservableDataArray = Observable<DataArray, DataHandle>;

}  // namespace glitzway::util
