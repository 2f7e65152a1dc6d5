#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/behaviour.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

/// Passes the picture of the camera on its object through a material's shader. With no material it does nothing.
class PostEffect : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("material", material); }

    std::shared_ptr<Material> material;
};

}  // namespace glitzway::engine
