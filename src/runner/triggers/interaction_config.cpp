/*
 * Binds the interaction row and its nested descriptions to their stored names. The strings are the
 * names that the data uses, so renaming one here means renaming it in the data as well.
 */
#include "runner/triggers/interaction_config.h"

namespace glitzway::runner {

void InteractionDescription::Describe(engine::Fields& fields) {
    fields("attachToListener", attachToListener);
    fields("attachToOther", attachToOther);
    fields("listenerEffect", listenerEffect);
    fields("listenerLocator", listenerLocator);
    fields("listenerAnimationName", listenerAnimationName);
    fields("otherEffect", otherEffect);
    fields("otherLocator", otherLocator);
    fields("otherAnimationName", otherAnimationName);
    fields("sound", sound);
}

void InteractionConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("dictionary", dictionary);
}

}  // namespace glitzway::runner
