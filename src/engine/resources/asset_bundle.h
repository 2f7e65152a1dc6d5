#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/resource.h"
#include "engine/routines/coroutine.h"

namespace glitzway::engine {

class WebRequest;

/// Resources that arrive at run time, as a zip of data files: templates and data assets in ".json", pictures in ".png"
/// or ".jpg", and texts in ".txt". It is unpacked in memory only, so its names never become paths, and it holds no
/// code.
class AssetBundle {
public:
    /// Null when the bytes are no zip, or unpack to more than is reasonable.
    static std::shared_ptr<AssetBundle> Open(std::string_view zip);

    /// By the file's name without its extension. Nothing when it is missing or broken. It outlives the bundle.
    Resource LoadAsset(std::string_view name);

private:
    Resource Decode(const std::string& name) const;

    std::map<std::string, std::string, std::less<>> _files;
    std::map<std::string, Resource, std::less<>> _loaded;
};

/// Gets a bundle from the disk cache if that has this version of it, else downloads it and keeps it there.
class BundleRequest final : public Operation {
public:
    BundleRequest(const std::string& url, int version, float timeoutSeconds);

    static void ClearCache();

    bool isDone() const override;
    /// Once it is done: the bundle, or null with the reason in `error`.
    std::shared_ptr<AssetBundle> TakeBundle(std::string& error);

private:
    std::filesystem::path _cacheFile;
    std::shared_ptr<AssetBundle> _cached;
    std::shared_ptr<WebRequest> _download;
};

}  // namespace glitzway::engine
