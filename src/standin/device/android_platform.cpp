/*
 * Builds the Java objects through which the game reaches Android, each method being a C++ lambda.
 * `MountAndroidPlatform` defines the classes, and the activity leads on to the assets and to the
 * context with the package's identity.
 */
#include "standin/device/android_platform.h"

#include "engine/base/application.h"
#include "engine/java/java.h"
#include "engine/resources/project_settings.h"

namespace glitzway::standin {
namespace {

using namespace engine;
using std::string;

JavaObject MakeAssetManager() {
    return JavaObject("android.content.res.AssetManager").Define("open", [](const string& path) {
        // The path comes from the caller, so one that leads out of the files folder is refused
        // before any read. A refused or unreadable file gives a null object instead of a stream.
        const auto bytes = StaysInsideFolder(path) ? ReadFile(Application::filesFolder() / path) : std::nullopt;
        return bytes ? JavaObject("java.io.InputStream").Set("text", *bytes) : JavaObject();
    });
}

JavaObject MakeContext(const string& packageName) {
    const JavaObject info = JavaObject("android.content.pm.PackageInfo")
                                .Set("packageName", packageName)
                                .Set("versionName", Project().version);
    const JavaObject packages =
        JavaObject("android.content.pm.PackageManager").Define("getPackageInfo", [info](const string&, int) {
            // The package name and flags asked for are ignored; the answer is the game's own
            // package.
            return info;
        });
    return JavaObject("android.content.Context")
        .Define("getPackageName", [packageName] { return packageName; })
        .Define("getPackageManager", [packages] { return packages; });
}

}  // namespace

void MountAndroidPlatform(const string& packageName) {
    // The activity keeps its own copy of `packageName`, as its methods run long after this call
    // has returned.
    const JavaObject activity =
        JavaObject("android.app.Activity").Define("getAssets", &MakeAssetManager).Define("getApplicationContext", [=] {
            return MakeContext(packageName);
        });
    Java::DefineClass(Java::kPlayerClass).Set("currentActivity", activity);

    // The text is kept unparsed, so bad JSON does not fail here but where the field "text" is
    // read.
    Java::DefineClass("org.json.JSONObject").Define(Java::kConstructor, [](const string& text) {
        return JavaObject("org.json.JSONObject").Set("text", text);
    });
    // `put` drops its pair, so nothing can be read back from such a map.
    Java::DefineClass("java.util.HashMap").Define(Java::kConstructor, [] {
        return JavaObject("java.util.HashMap").Define("put", [](const string&, const string&) {});
    });
}

}  // namespace glitzway::standin
