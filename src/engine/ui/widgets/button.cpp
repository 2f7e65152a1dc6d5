/*
 * Describes a button's fields and lets content call SetInteractable by name.
 */
#include "engine/ui/widgets/button.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
    fields.Handler("SetInteractable", this, &Button::SetInteractable);
}

}  // namespace glitzway::engine
