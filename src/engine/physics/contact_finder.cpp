#include "engine/physics/contact_finder.h"

#include <algorithm>

#include "engine/scene/behaviour.h"

namespace glitzway::engine {
namespace {

bool IsOn(const Ref<Collider>& collider) {
    return collider && collider->isActiveAndEnabled();
}

void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, void (Behaviour::*callback)(Collider&)) {
    // By index, and checking each time, because a callback may change or destroy either object.
    for (std::size_t i = 0; receiver && other && i < receiver->gameObject().components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(receiver->gameObject().components()[i].get());
        if (behaviour) behaviour->Guard([&] { (behaviour->*callback)(*other); });
    }
}

}  // namespace

ContactFinder::ContactFinder() {
    for (int layer = 0; layer < Layers::kCount; ++layer) _touches[layer] = Layers::ContactsOf(layer);
}

void ContactFinder::Add(Collider& collider) {
    if (!std::exchange(collider._listed, true)) _entries.push_back({collider});
}

void ContactFinder::Step() {
    RefreshEntries();
    _previous.swap(_contacts);
    FindContacts();

    auto isIn = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.key, {}, &Contact::key);
    };
    for (const Contact& contact : _previous) {
        if (!isIn(_contacts, contact)) Report(contact, &Behaviour::OnTriggerExit);
    }
    for (Contact& contact : _contacts) {
        bool isNew = !isIn(_previous, contact);
        // An entry that nobody heard of is forgotten, so that it can still be reported later.
        if (!Report(contact, isNew ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay) && isNew)
            contact.older = nullptr;
    }
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.older; });
}

void ContactFinder::RefreshEntries() {
    std::erase_if(_entries, [](const Entry& entry) {
        if (entry.collider) entry.collider->_listed = entry.collider->isActiveAndEnabled();
        return !IsOn(entry.collider);
    });
    for (Entry& entry : _entries) {
        const Bounds& bounds = entry.collider->bounds();
        entry.min = bounds.min();
        entry.max = bounds.max();
        entry.layer = entry.collider->gameObject().layer();
    }
    // An insertion sort, since the order hardly changes from frame to frame.
    for (std::size_t i = 1; i < _entries.size(); ++i) {
        for (std::size_t j = i; j > 0 && _entries[j].min.z < _entries[j - 1].min.z; --j)
            std::swap(_entries[j], _entries[j - 1]);
    }
}

void ContactFinder::FindContacts() {
    _contacts.clear();
    for (auto a = _entries.begin(); a != _entries.end(); ++a) {
        LayerMask touches = _touches[a->layer];
        if (touches == LayerMask()) continue;
        for (auto b = a + 1; b != _entries.end() && b->min.z <= a->max.z; ++b) {
            if (!touches.Has(b->layer) || b->min.x > a->max.x || a->min.x > b->max.x) continue;
            Collider* older = a->collider.get();
            Collider* newer = b->collider.get();
            if (&older->gameObject() == &newer->gameObject() || !Overlaps(older->shape(), newer->shape())) continue;
            if (older->creationOrder() > newer->creationOrder()) std::swap(older, newer);
            _contacts.push_back({{older->creationOrder(), newer->creationOrder()}, older, newer});
        }
    }
    std::ranges::sort(_contacts, {}, &Contact::key);
}

bool ContactFinder::Report(const Contact& contact, void (Behaviour::*callback)(Collider&)) {
    if (!IsOn(contact.older) || !IsOn(contact.newer)) return false;
    Tell(contact.older, contact.newer, callback);
    if (IsOn(contact.newer)) Tell(contact.newer, contact.older, callback);
    return true;
}

}  // namespace glitzway::engine
