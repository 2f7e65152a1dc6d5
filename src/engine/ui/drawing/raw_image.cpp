/*
 * Adds a single quad that spans the texture from (0, 0) to (1, 1), in the colour and grey that the
 * UI state asks for.
 */
#include "engine/ui/drawing/raw_image.h"

#include "engine/graphics/texture.h"
#include "engine/resources/resources.h"
#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::engine {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", _texture);
}

void RawImage::Draw(QuadBatch& batch, const UiState& state) {
    batch.AddRect(rectTransform().rect(), {{0, 0}, {1, 1}}, ColorIn(state),
                  {.texture = _texture.get(), .grey = float(state.grey)});
}

}  // namespace glitzway::engine
