#pragma once

#include "engine/graphics/gpu_key.h"
#include "engine/graphics/mesh_data.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

/// A model that can be drawn. It never changes once made.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data) : _data(std::move(data)), _bounds(_data.Measure()) {}

    const MeshData& data() const { return _data; }
    const Bounds& bounds() const { return _bounds; }
    const GpuKey& gpuKey() const { return _gpuKey; }

private:
    MeshData _data;
    Bounds _bounds;
    GpuKey _gpuKey;
};

}  // namespace glitzway::engine
