#pragma once

#include <memory>
#include <string>

#include "engine/injection/injector.h"

namespace glitzway::core {
class IRoutineRunner;
}
namespace glitzway::data {
struct AssetData;
}
namespace glitzway::engine {
class WebRequest;
}

namespace glitzway::server {

/// Loads pictures from the network, and keeps a copy of each in the data folder for good. The caller gets the transfer
/// at once, waits for it, and takes its `texture()`, which is null after a failure.
class RemoteImageService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    /// The address of the server's own pictures, with no slash at its end.
    std::string StorageUrl() const;
    /// An `Image` names a whole address, a `ServerImage` a path below `StorageUrl`.
    std::shared_ptr<engine::WebRequest> LoadRemoteImage(const data::AssetData& image);
    /// Anything but an http or https address gives a transfer that fails.
    std::shared_ptr<engine::WebRequest> getCachedWWW(const std::string& url);

private:
    engine::Injected<core::IRoutineRunner> _routineRunner;
    std::string _bucketId;
};

}  // namespace glitzway::server
