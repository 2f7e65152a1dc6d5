#include "monetization/bridge/support/ovra_files.h"

#include <system_error>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/java/java.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization::OvraUtils {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kFileUtilsClass = "com.norvik.ovrabase.core.utils.OvraBaseFileUtils";
constexpr std::string_view kUnzipClass = "com.norvik.ovrabase.core.utils.ZipDecompress";

std::optional<std::string> ReadStoreConfig() {
    if (Application::platform() == Platform::IOS) return ReadStreamingAssetsFile("ovra_ios.json");
    if (auto config = ReadAndroidAssetsFile("ovra_google.json")) {
        LogInfo("Read ovra_google.json directly from android assets folder !");
        return config;
    }
    const auto config = ReadStreamingAssetsFile("ovra_google.json");
    return config ? config : ReadStreamingAssetsFile("ovra_amazon.json");
}

}  // namespace

std::optional<std::string> ReadAndroidAssetsFile(const std::string& path) {
    const JavaObject activity = CurrentActivity();
    if (!activity) return std::nullopt;
    try {
        const auto stream = activity.Call<JavaObject>("getAssets").Call<JavaObject>("open", path);
        return stream ? Java::New(kFileUtilsClass).Call<JavaText>("convertStreamToString", stream) : std::nullopt;
    } catch (const JavaError& error) {
        LogException(error);
        return std::nullopt;
    }
}

std::optional<std::string> ReadStreamingAssetsFile(const fs::path& path) {
    return ReadFile(Application::filesFolder() / path);
}

bool CopyStreamingAssetsFile(const fs::path& path, const fs::path& destination) {
    const auto bytes = ReadStreamingAssetsFile(path);
    try {
        if (bytes) WriteFileAtomically(destination, *bytes);
    } catch (const std::system_error& error) {
        LogException(error);
        return false;
    }
    return bytes.has_value();
}

void Unzip(const fs::path& streamingAssetsZipFilePath, const fs::path& destinationFolder) {
    const fs::path copy = destinationFolder / "tmpzefoovra.zip";
    if (!CopyStreamingAssetsFile(streamingAssetsZipFilePath, copy)) {
        return LogError("Unzip:: Didn't read streaming assets zip file {}", streamingAssetsZipFilePath.string());
    }
    const JavaObject unzipper = Java::New(kUnzipClass, copy.string(), destinationFolder.string());
    if (unzipper) unzipper.Call("setActivity", CurrentActivity());
    if (!unzipper || !unzipper.Call<bool>("unzip")) {
        LogError("OvraUtils::Unzip file {} was not unzipped to {}", copy.string(), destinationFolder.string());
    }
    fs::remove(copy);
}

void MakeDir(const std::string& path) {
    if (const JavaObject files = Java::Class(kFileUtilsClass)) files.Call("makeDir", path);
}

void DirectoryCopy(const fs::path& source, const fs::path& destination, bool copySubDirs) {
    if (!fs::is_directory(source)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
    }
    fs::create_directories(destination);
    fs::copy(source, destination, copySubDirs ? fs::copy_options::recursive : fs::copy_options::none);
}

std::string ReadOvraConfigFromFile() {
    if (auto config = ReadStoreConfig()) return *config;
    if (auto config = ReadStreamingAssetsFile("ovra.json")) return *config;

    const bool isIphone = Application::platform() == Platform::IOS;
    if (auto config = ReadStreamingAssetsFile(isIphone ? "ovra_ios_.json" : "ovra_google_.json")) {
        LogWarning("OVRA - You are using test json configuration file  !!");
        return *config;
    }
    LogError("OVRAMgr::ReadOvraConfigFromFile failed reading json file Assets/StreamingAssets/ovra.json !!");
    return "{}";
}

}  // namespace glitzway::monetization::OvraUtils
