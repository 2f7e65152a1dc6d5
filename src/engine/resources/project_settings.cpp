/*
 * Ties the project file's keys to the settings and reads them into one shared object that callers
 * may change.
 */
#include "engine/resources/project_settings.h"

#include "engine/base/statics.h"
#include "engine/resources/resources.h"
#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

struct LoadedProject {
    // Without a file the text is "{}", which sets nothing, so the defaults stand.
    ProjectSettings settings =
        FromJsonText<ProjectSettings>(Resources::ReadPackageFile("", "project", ".json").value_or("{}"));
};

}  // namespace

void ProjectSettings::Describe(Fields& fields) {
    fields("productName", productName);
    fields("version", version);
    fields("scenes", scenes);
    fields("layers", layers);
    fields("contacts", contacts);
    fields("splashColor", splashColor);
}

ProjectSettings& Project() {
    return Static<LoadedProject>().settings;
}

}  // namespace glitzway::engine
