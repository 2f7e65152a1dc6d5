#include "engine/events/event.h"

#include <algorithm>

namespace glitzway::engine {
namespace {

bool IsCallable(const DelegateBase& delegate) {
    return static_cast<bool>(delegate);
}

}  // namespace

std::size_t EventBase::size() const {
    return _delegates ? std::ranges::count_if(*_delegates, IsCallable) : 0;
}

void EventBase::Append(const DelegateBase& delegate) {
    if (!delegate) return;
    std::vector<DelegateBase>& list = OwnList();
    // Subscribers need not unsubscribe, so their remains are swept here, before the list would grow.
    if (list.size() == list.capacity()) std::erase_if(list, std::not_fn(IsCallable));
    list.push_back(delegate);
}

void EventBase::RemoveLast(const DelegateBase& delegate) {
    if (!Holds(delegate)) return;
    std::vector<DelegateBase>& list = OwnList();
    list.erase(std::find(list.rbegin(), list.rend(), delegate).base() - 1);
}

bool EventBase::Holds(const DelegateBase& delegate) const {
    return _delegates && std::ranges::find(*_delegates, delegate) != _delegates->end();
}

std::vector<DelegateBase>& EventBase::OwnList() {
    if (!_delegates) {
        _delegates = std::make_shared<std::vector<DelegateBase>>();
    } else if (_delegates.use_count() > 1) {
        _delegates = std::make_shared<std::vector<DelegateBase>>(*_delegates);
    }
    return *_delegates;
}

}  // namespace glitzway::engine
