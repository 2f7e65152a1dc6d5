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

void EventBase::Clear() {
    if (_delegates && _delegates.use_count() == 1) {
        _delegates->clear();
    } else {
        _delegates.reset();
    }
}

std::vector<DelegateBase>& EventBase::OwnList() {
    if (_delegates && _delegates.use_count() == 1) return *_delegates;
    // A dispatch or a copy still reads the list: the change goes to a copy, in the spare if nobody reads that.
    if (!_spare || _spare.use_count() > 1) _spare = std::make_shared<std::vector<DelegateBase>>();
    if (_delegates) {
        _spare->assign(_delegates->begin(), _delegates->end());
    } else {
        _spare->clear();
    }
    std::swap(_spare, _delegates);
    return *_delegates;
}

}  // namespace glitzway::engine
