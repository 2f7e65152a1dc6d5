#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace glitzway::engine {

class Behaviour;

/// Finds the overlapping colliders once a frame, and tells their objects what has changed since the last.
///
/// A contact belongs to a pair of colliders, so resizing, re-parenting, or switching one off and on between two frames
/// does not repeat it. One that is off when the frame comes loses its contacts without an exit.
class ContactFinder {
public:
    ContactFinder();

    void Add(Collider& collider);
    void Step();

    /// Calls `visit` for each enabled collider on those layers.
    template <class Visit>
    void ForEach(LayerMask layers, Visit visit) const {
        for (const Entry& entry : _entries) {
            Collider* collider = entry.collider.get();
            if (collider && collider->isActiveAndEnabled() && layers.Has(collider->gameObject().layer()))
                visit(*collider);
        }
    }

private:
    struct Entry {
        Ref<Collider> collider;
        Vec3 min, max;
        int layer = 0;
    };

    struct Contact {
        /// The creation orders of the two, older first.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> older, newer;
    };

    void RefreshEntries();
    void FindContacts();
    static bool Report(const Contact& contact, void (Behaviour::*callback)(Collider&));

    std::array<LayerMask, Layers::kCount> _touches;
    /// In order of their nearest z, which is the axis that the track runs along.
    std::vector<Entry> _entries;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previous;
};

}  // namespace glitzway::engine
