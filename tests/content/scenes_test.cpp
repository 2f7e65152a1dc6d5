/*
 * Writes small projects, runs BuildScenes over them and looks at the problems collected and at
 * what Finish returns. One test puts a fault into each kind of source, and the other deletes a
 * scene between two builds.
 */
#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/scenes/build_scenes.h"

namespace glitzway::content {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using SceneContent = tests::ContentFolder;

TEST_F(SceneContent, ReportsTheFaultOfEachFileAtItsLine) {
    Put("project.yaml", "productName: Test\nscenes:\n  - Town\n  - Gone");
    Put("assets/Odd.yaml", "# No such class.\ntype: Nonsense");
    Put("templates/Good.yaml", "position: [0, 1, 0]");
    Put("templates/Lamp.yaml", "children:\n  Bulb:\n    Glow: {}");
    Put("templates/Tap.yaml", "Button: {sound: clunk}");
    Put("scenes/Town.yaml", "objects:\n  A: {extends: Good}\n  B:\n    extends: Good\n    layer: Moon");
    Build build = NewBuild();
    BuildScenes(build);

    EXPECT_FALSE(build.Finish());
    EXPECT_THAT(Problems(build), ElementsAre(StartsWith("project.yaml:4: there is no scene"),
                                             StartsWith("assets/Odd.yaml:2: unknown asset type"),
                                             StartsWith("templates/Lamp.yaml:3: unknown component 'Glow'"),
                                             StartsWith("templates/Tap.yaml:1: there is no sound event 'clunk'"),
                                             StartsWith("scenes/Town.yaml:5: ")));
}

TEST_F(SceneContent, DoesNotFindADeletedSourceInTheLastPackage) {
    Put("project.yaml", "scenes: [Town]");
    Put("scenes/Town.yaml", "objects: {}");
    // The first round builds Town and then deletes it. If a scene were looked up among built
    // files, the second round would still succeed. Removing the file again then does nothing, as
    // remove merely returns false.
    for (const bool exists : {true, false}) {
        Build build = NewBuild();
        BuildScenes(build);
        EXPECT_EQ(build.Finish(), exists);
        std::filesystem::remove(content() / "scenes/Town.yaml");
    }
}

}  // namespace
}  // namespace glitzway::content
