/*
 * Fetches pictures by web address and serves later requests for the same address from a file in
 * the data folder. `LoadRemoteImage` turns an asset into an address, and `getCachedWWW` picks the
 * file or the network and starts the transfer. The caller and a background routine then share that
 * transfer: after a download the routine stores the bytes, and after a cache read it removes a
 * file that is no picture.
 */
#include "server/images/remote_image_service.h"

#include <filesystem>

#include "core/dispatch/routine_runner.h"
#include "data/records/asset_data.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "server/connection/connection_config.h"

namespace glitzway::server {
namespace {

using engine::Console;
using engine::LogInfo;
using engine::WebRequest;
namespace fs = std::filesystem;

constexpr std::string_view kTag = "RemoteImageService";
constexpr std::string_view kCacheFolder = "pictures";

// The hash gives a file name of 16 hex digits, padded with zeros, so slashes and other characters
// of the address never reach the path. A hash of 255 gives "00000000000000ff".
fs::path CachePath(std::string_view url) {
    return engine::Application::dataFolder() / kCacheFolder /
           fmt::format("{:016x}", std::hash<std::string_view>()(url));
}

bool IsWebAddress(std::string_view url) {
    const std::string lowered = engine::ToLower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

void LogFailure(const WebRequest& transfer) {
    LogInfo("RemoteImageService - {}: {}", transfer.url(),
            transfer.error().empty() ? "the answer is not a picture" : transfer.error());
}

engine::Coroutine SaveDownload(std::shared_ptr<WebRequest> transfer, fs::path path) {
    co_yield transfer;
    // Tests for a picture rather than for an error, so an error page that arrived whole is not
    // stored either.
    if (!transfer->texture()) co_return LogFailure(*transfer);

    LogInfo("RemoteImageService - SAVING DOWNLOAD  {} to {}", transfer->url(), path.string());
    try {
        engine::WriteFileAtomically(path, transfer->text());
        LogInfo("RemoteImageService - SAVING DONE  {} to {}", transfer->url(), path.string());
    } catch (const std::system_error& error) {
        // A failed write costs only the stored copy; the caller still has the picture in the
        // transfer.
        Console().LogWarning(kTag, error.what());
    }
}

engine::Coroutine CheckCachedCopy(std::shared_ptr<WebRequest> transfer, fs::path path) {
    co_yield transfer;
    if (transfer->texture()) co_return LogInfo("RemoteImageService - SUCCESS CACHE LOAD OF {}", transfer->url());

    LogFailure(*transfer);
    std::error_code ignored;
    // This load still fails for its caller, but with the file gone the next request for the
    // address downloads it again.
    fs::remove(path, ignored);
}

}  // namespace

void RemoteImageService::Inject(engine::Injector& inject) {
    inject(_routineRunner);
}

void RemoteImageService::PostConstruct() {
    _bucketId = ConnectionConfig::Text("storageBucketId", "");
}

std::string RemoteImageService::StorageUrl() const {
    if (!_bucketId.empty()) return engine::JoinUrl(ConnectionConfig::StorageServer(), _bucketId);
    Console().LogError(kTag, "Cannot fetch image from storage, bucket Id is not defined");
    return ConnectionConfig::StorageServer();
}

std::shared_ptr<WebRequest> RemoteImageService::LoadRemoteImage(const data::AssetData& image) {
    if (image.assetType == data::AssetType::Image) return getCachedWWW(image.value);
    if (image.assetType == data::AssetType::ServerImage)
        return getCachedWWW(engine::JoinUrl(StorageUrl(), image.value));
    Console().LogError(kTag, "Attempting to loading remote image which is not of ServerImage type");
    // The empty address gives a transfer that fails, so callers can wait on the result as usual.
    return getCachedWWW("");
}

std::shared_ptr<WebRequest> RemoteImageService::getCachedWWW(const std::string& url) {
    // Addresses come from the server, which has no business with the device's files.
    if (!IsWebAddress(url)) return WebRequest::Get("");

    const fs::path path = CachePath(url);
    std::error_code ignored;
    // An error while looking counts as not cached and leads to a download. The file appears only
    // after a download has ended, so requests made before that each download the picture.
    const bool isCached = fs::exists(path, ignored);
    const std::string source = isCached ? "file://" + path.string() : url;
    if (isCached) LogInfo("RemoteImageService - TRYING FROM CACHE {}  file {}", url, source);

    std::shared_ptr<WebRequest> transfer = WebRequest::Get(source);
    _routineRunner->StartCoroutine(isCached ? CheckCachedCopy(transfer, path) : SaveDownload(transfer, path));
    return transfer;
}

}  // namespace glitzway::server
