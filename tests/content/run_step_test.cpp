#include "content/frame/run_step.h"

#include <sstream>

#include <gmock/gmock.h>

#include "content/content_folder.h"

namespace glitzway::content {
namespace {

namespace fs = std::filesystem;

using testing::Contains;

/// A step that writes one output, run as the build runs its program.
class Steps : public tests::ContentFolder {
protected:
    fs::path record() const { return package().parent_path() / "step.record"; }
    std::string Rule() const { return ReadBytes(fs::path(record()).replace_extension(".d")); }
    /// The rule's target and what it names, one a line as written.
    std::vector<std::string> Named() const {
        std::vector<std::string> named;
        std::istringstream lines(Rule());
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with(" \\")) line.resize(line.size() - 2);
            named.push_back(line.substr(line.starts_with(' ') ? 1 : 0));
        }
        return named;
    }

    int Run() {
        std::vector<std::string> arguments = {"build-step", content().string(), package().string(), record().string()};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        return RunStep(static_cast<int>(argv.size()), argv.data(), [this](Build& build) {
            ++runs;
            build.Write("made/out.txt", "made");
        });
    }

    int runs = 0;
};

TEST_F(Steps, TellTheBuildWhatTheyReadAndWroteAndDoNothingWhenNothingChanged) {
    Put("things/One.yaml", "x: 1");
    Put("with space.yaml", "x: 2");
    ASSERT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(runs, 1);
    const std::string rule = Rule();
    EXPECT_EQ(Named().at(0), fs::path(record()).replace_extension(".done").string() + ":");
    for (const fs::path& named : {content() / "things", content() / "things/One.yaml", package() / "made/out.txt"}) {
        EXPECT_THAT(Named(), Contains(named.string()));
    }
    EXPECT_THAT(Named(), Contains((content() / "with\\ space.yaml").string()));

    ASSERT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Rule(), rule);

    // An output gone from the package, or a file new to the content, makes the step run again.
    fs::remove(package() / "made/out.txt");
    ASSERT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(runs, 2);
    Put("things/Two.yaml", "x: 3");
    ASSERT_EQ(Run(), EXIT_SUCCESS);
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(Named(), Contains((content() / "things/Two.yaml").string()));
}

}  // namespace
}  // namespace glitzway::content
