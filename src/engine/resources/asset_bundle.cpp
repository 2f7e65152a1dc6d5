/*
 * Unpacks a zip wholly into memory and turns its files into resources one by one, when they are
 * asked for. A request first tries the cache file for its URL and version, and starts a download
 * only if that gives no bundle. Once the request is done, taking the bundle opens the downloaded
 * bytes and writes them to the cache for next time.
 */
#include "engine/resources/asset_bundle.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/graphics/texture.h"
#include "engine/net/web_request.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_loader.h"

namespace glitzway::engine {

namespace {

// The limit is 64 MiB for all entries together, not for each.
constexpr zip_uint64_t kMostUnpackedBytes = 64 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The zip source reads straight from `bytes` without a copy, so these must outlive the archive.
Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    &zip_discard);
    // An opened archive owns its source and frees it, so it is freed here only when opening
    // failed. Null is allowed.
    if (!archive) zip_source_free(source);
    return archive;
}

std::filesystem::path CacheFolder() {
    return Application::dataFolder() / "bundles";
}

Resource ReadDescribed(const std::string& name, const Json& description) {
    if (description.contains("type")) return {.asset = Resources::ReadAsset(description)};
    ObjectLoader loader(ObjectLoader::Target::Template);
    // The root is called "Dialog" for "Popups/Dialog". Without a slash, `npos + 1` wraps to 0 and
    // the whole name stays.
    Ref<GameObject> root = loader.BuildRoot(name.substr(name.rfind('/') + 1), description);
    loader.ReadFields();
    return {.object = root};
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view zip) {
    Archive archive = OpenArchive(zip);
    if (!archive) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    zip_uint64_t room = kMostUnpackedBytes;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive.get(), 0); i < count; ++i) {
        zip_stat_t stat;
        // Checked before the buffer is allocated. With 40 MiB unpacked, 24 are left, and an entry
        // of 30 rejects the whole bundle. The subtraction below can therefore never wrap.
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || stat.size > room) return nullptr;
        room -= stat.size;
        std::string bytes(stat.size, '\0');
        Entry entry(zip_fopen_index(archive.get(), i, 0), &zip_fclose);
        if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return nullptr;
        bundle->_files[stat.name] = std::move(bytes);
    }
    return bundle;
}

Resource AssetBundle::LoadAsset(std::string_view name) {
    // The empty entry goes in before decoding, so a missing or broken file is remembered as
    // nothing and not decoded again.
    auto [entry, isNew] = _loaded.try_emplace(std::string(name));
    if (!isNew) return entry->second;
    try {
        entry->second = Decode(entry->first);
        if (entry->second.asset) entry->second.asset->SetName(entry->first);
    } catch (const JsonError& error) {
        LogWarning("Cannot load '{}' from its bundle: {}", name, error.what());
    }
    return entry->second;
}

// When files differ only in extension, the order here decides: ".json", ".png", ".jpg", then
// ".txt".
Resource AssetBundle::Decode(const std::string& name) const {
    if (auto file = _files.find(name + ".json"); file != _files.end())
        return ReadDescribed(name, ParseJson(file->second));
    for (const char* extension : {".png", ".jpg"}) {
        if (auto file = _files.find(name + extension); file != _files.end())
            return {.asset = Texture::Decode(file->second)};
    }
    auto file = _files.find(name + ".txt");
    if (file == _files.end()) return {};
    auto text = std::make_shared<TextAsset>();
    text->text = file->second;
    return {.asset = text};
}

BundleRequest::BundleRequest(const std::string& url, int version, float timeoutSeconds)
    : _cacheFile(CacheFolder() / fmt::format("{:016x}-{}.zip", std::hash<std::string>()(url), version)) {
    if (std::optional<std::string> bytes = ReadFile(_cacheFile)) _cached = AssetBundle::Open(*bytes);
    // A missing or broken cache file ends up here too. `_download` is set exactly when `_cached`
    // is null, and the other methods rely on that.
    if (!_cached) _download = WebRequest::Send({.url = url, .timeoutSeconds = timeoutSeconds});
}

void BundleRequest::ClearCache() {
    std::error_code ignored;
    std::filesystem::remove_all(CacheFolder(), ignored);
}

bool BundleRequest::isDone() const {
    return _cached || _download->isDone();
}

std::shared_ptr<AssetBundle> BundleRequest::TakeBundle(std::string& error) {
    if (_cached) return _cached;
    if (!_download->succeeded()) {
        error = _download->error().empty() ? fmt::format("status {}", _download->status()) : _download->error();
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(_download->text());
    if (!bundle) error = "not a bundle";
    try {
        // Only bytes that opened as a bundle reach the cache. If writing fails, the caller still
        // gets the bundle.
        if (bundle) WriteFileAtomically(_cacheFile, _download->text());
    } catch (const std::system_error& failure) {
        LogWarning("Cannot cache a bundle: {}", failure.what());
    }
    return bundle;
}

}  // namespace glitzway::engine
