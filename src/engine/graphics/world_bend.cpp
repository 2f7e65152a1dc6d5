/*
 * Remembers the most recently enabled bend in a static slot and reads its settings afresh on each
 * call.
 */
#include "engine/graphics/world_bend.h"

#include "engine/base/statics.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

struct LastEnabledBend {
    Ref<WorldBend> bend;
};

}  // namespace

Bend WorldBend::current() {
    const WorldBend* bend = Static<LastEnabledBend>().bend.get();
    // Disabling the remembered one gives a straight world, even if an earlier one is still
    // enabled.
    return bend && bend->isActiveAndEnabled() ? Bend{{bend->horizontal, bend->vertical}, bend->start} : Bend();
}

void WorldBend::Describe(Fields& fields) {
    fields("vertical", vertical);
    fields("horizontal", horizontal);
    fields("start", start);
}

void WorldBend::OnEnable() {
    Static<LastEnabledBend>().bend = this;
}

}  // namespace glitzway::engine
