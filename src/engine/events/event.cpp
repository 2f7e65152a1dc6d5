#include "engine/events/event.h"

#include <algorithm>
#include <utility>

namespace glitzway::engine {
namespace {

bool IsCallable(const DelegateBase& delegate) {
    return static_cast<bool>(delegate);
}

/// Whether overwriting the list would run no closure's destructor, which might come back to this event.
bool HoldsNoLastClosure(const std::vector<DelegateBase>& list) {
    return std::ranges::all_of(list, [&](const DelegateBase& delegate) {
        return !delegate.closure() ||
               delegate.closureCopies() > std::ranges::count(list, delegate.closure(), &DelegateBase::closure);
    });
}

}  // namespace

std::size_t EventBase::size() const {
    return _delegates ? std::ranges::count_if(*_delegates, IsCallable) : 0;
}

void EventBase::Append(const DelegateBase& delegate) {
    if (!delegate) return;
    List stale;
    std::vector<DelegateBase>& list = OwnList(stale);
    // Subscribers need not unsubscribe, so their remains are swept here, before the list would grow.
    if (list.size() == list.capacity()) std::erase_if(list, std::not_fn(IsCallable));
    list.push_back(delegate);
}

void EventBase::RemoveLast(const DelegateBase& delegate) {
    if (!Holds(delegate)) return;
    List stale;
    std::vector<DelegateBase>& list = OwnList(stale);
    list.erase(std::find(list.rbegin(), list.rend(), delegate).base() - 1);
}

bool EventBase::Holds(const DelegateBase& delegate) const {
    return _delegates && std::ranges::find(*_delegates, delegate) != _delegates->end();
}

std::vector<DelegateBase>& EventBase::OwnList(List& stale) {
    const bool spareIsFree = _spare.use_count() == 1;
    if (spareIsFree && !HoldsNoLastClosure(*_spare)) stale = std::move(_spare);
    if (_delegates && _delegates.use_count() == 1) return *_delegates;
    if (!_delegates) return *(_delegates = std::make_shared<std::vector<DelegateBase>>());
    // A dispatch or a copy still reads the list, so the change goes to a copy: into the spare when nobody reads that.
    if (_spare && spareIsFree) {
        _spare->assign(_delegates->begin(), _delegates->end());
        std::swap(_spare, _delegates);
        return *_delegates;
    }
    if (_spare) {
        _delegates = std::make_shared<std::vector<DelegateBase>>(*_delegates);
    } else {
        _spare = std::exchange(_delegates, std::make_shared<std::vector<DelegateBase>>(*_delegates));
    }
    return *_delegates;
}

}  // namespace glitzway::engine
