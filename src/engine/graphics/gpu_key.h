#pragma once

#include <memory>

namespace glitzway::engine {

/// Ties an asset to its copy on the GPU without the asset knowing of one. The renderer finds the copy by this key,
/// refreshes it when the revision has moved on, and frees it once the key is gone. A copied asset gets a new key.
class GpuKey {
public:
    GpuKey() = default;
    GpuKey(const GpuKey&) {}
    GpuKey& operator=(const GpuKey&) {
        MarkChanged();
        return *this;
    }

    void MarkChanged() { ++*_revision; }
    const std::shared_ptr<int>& revision() const { return _revision; }

private:
    std::shared_ptr<int> _revision = std::make_shared<int>(0);
};

}  // namespace glitzway::engine
