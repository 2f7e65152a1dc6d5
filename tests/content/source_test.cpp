/*
 * Expands YAML sources from a content folder and compares the resulting JSON, the problems
 * reported, or how many things were made again. Expand writes It.yaml, builds and returns either
 * the JSON or the first problem as one string, so values and faults are compared alike. Files
 * whose names begin with an underscore can be extended but are not listed as sources, which keeps
 * It the first entry and leaves bases out of the remake counts.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/content_folder.h"

namespace glitzway::content {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Sources : public tests::ContentFolder {
protected:
    /// The source as compact JSON, or its problem.
    std::string Expand(std::string_view yaml) {
        Put("things/It.yaml", yaml);
        Build build = NewBuild();
        const std::vector<Source> sources = build.Sources("things");
        return build.problems().empty() ? sources.at(0).json().dump() : Problems(build).at(0);
    }
};

TEST_F(Sources, ExpandScalarsExpressionsAndRepeats) {
    Put("params/palette.yaml", "gold: '#FFC629'");
    // Integers stay exact where a double would round (2^53 + 1), and 007 and no stay strings. The
    // untaken branch of if is not evaluated, so its 1 / 0 raises no fault. In the nested repeat x
    // is 1 and then 3, so i runs over 0 and then over 0, 1, 2, giving 10, 30, 31, 32. Quoting the
    // key 'repeat' makes it ordinary data.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, -2.5, '3', true, ~, 007, no, $gold]", R"([1,-2.5,"3",true,null,"007","no","#FFC629"])"},
        {"[9007199254740993, $0.99, $$gold]", R"([9007199254740993,"$0.99","$gold"])"},
        {"[$(1 + 2 * 3 - 4), $(8 - 2 - 1), $(-1 % 3), $(7 / 2), $(cos(90)), $(1 < 2 and not 0)]", "[3,5,2,3.5,0,true]"},
        {"['$(max(1, 5, 2))', 'L$(pad(7, 2))', '$(if(0, 1 / 0, 4))', $(noise(1) == noise(2))]", R"([5,"L07",4,false])"},
        {"{params: {w: 2, size: [$w, $(w * 2)]}, a: $size, b: '$(size[1]) wide'}", R"({"a":[2,4],"b":"4 wide"})"},
        {"{S$i: {repeat: 3, when: $(i != 1), x: $i}}", R"({"S0":{"x":0},"S2":{"x":2}})"},
        {"[{repeat: [{count: 2, as: x, from: 1, step: 2}, $x], emit: $x$i}]", R"(["10","30","31","32"])"},
        {"[{repeat: {each: [{n: a}, {n: b}]}, splice: [$n, $i]}, z]", R"(["a",0,"b",1,"z"])"},
        {"{'repeat': 2}", R"({"repeat":2})"},
    };
    for (const auto& [yaml, json] : cases) EXPECT_EQ(Expand(yaml), json) << yaml;
}

TEST_F(Sources, MergeOverWhatTheyExtend) {
    Put("things/_Button.yaml", "{params: {label: OK, w: 1}, text: $label, box: {w: $w, h: 2}, icon: x, list: [1]}");
    Put("things/_Wide.yaml", "{extends: _Button, with: {w: 9, label: Wide}}");

    // The outermost with wins, so label is Go, while w stays 9 from _Wide. Maps merge by key and
    // list+ appends. A null removes an inherited key such as icon, but is kept as a value where
    // nothing was inherited.
    EXPECT_EQ(Expand("{extends: _Wide, with: {label: Go}, box: {h: 3}, icon: ~, list+: [2], more: ~}"),
              R"({"text":"Go","box":{"w":9,"h":3},"list":[1,2],"more":null})");
}

TEST_F(Sources, NameTheFileAndLineOfAFault) {
    Put("things/_Loop.yaml", "a:\n  extends: It");
    Put("things/_Base.yaml", "params: {w: 1}\nx: $(w + 1)");
    // A fault is placed where the failing text was written: a list passed as w fails in _Base at w
    // + 1. The unquoted comma in min(1, 2) ends the list item early, hence the missing bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"a: 1\nb: 2\na: 3", "things/It.yaml:3: duplicate key 'a'"},
        {"a: 1\nb: {repeat: 2}", "things/It.yaml:2: duplicate key 'b'"},
        {"a: 1\nb: [1, 2}", "things/It.yaml:2: "},
        {"a:\n  - 1\n  - $missing", "things/It.yaml:3: unknown name 'missing'"},
        {"a: [$(min(1, 2))]", "things/It.yaml:1: expected ')' (inside [] or {}, quote"},
        {"a: $(1 / 0)", "things/It.yaml:1: division by zero"},
        {"a: 1\nextends: Nothing", "things/It.yaml:2: there is no 'Nothing'"},
        {"extends: _Base\nwith:\n  h: 2", "things/It.yaml:3: unknown parameter 'h'"},
        {"extends: _Base\nwith: {w: [1]}", "things/_Base.yaml:2: expected a number, found a list"},
        {"extends: _Loop", "things/_Loop.yaml:2: 'It' extends itself"},
    };
    for (const auto& [yaml, problem] : cases) EXPECT_THAT(Expand(yaml), StartsWith(problem));
}

TEST_F(Sources, AreMadeAgainOnlyWhenTheyOrTheirToolChangeAndLeaveNothingStale) {
    std::atomic<int> made = 0;
    const auto run = [&](std::string toolVersion) {
        made = 0;
        Build build = NewBuild(std::move(toolVersion));
        for (const Source& source : build.Sources("things")) {
            build.WriteCached(source.name(), source, [&](const Source& thing) { return ++made, thing.json().dump(); });
        }
        EXPECT_TRUE(build.Finish());
        return made.load();
    };
    Put("things/_Base.yaml", "x: 1");
    Put("things/A.yaml", "extends: _Base");
    Put("things/B.yaml", "x: 5");
    // Two are made at first, then none while nothing changes. A new _Base remakes only A, which
    // extends it. The new tool version remakes A alone, since B is gone by then.
    EXPECT_EQ(run("1"), 2);
    EXPECT_EQ(run("1"), 0);

    Put("things/_Base.yaml", "x: 2");
    EXPECT_EQ(run("1"), 1);
    EXPECT_EQ(Output("A"), R"({"x":2})");

    std::filesystem::remove(content() / "things/B.yaml");
    EXPECT_EQ(run("2"), 1);
    EXPECT_FALSE(std::filesystem::exists(package() / "B"));
}

TEST_F(Sources, ReportEveryRejectedValueWhereItWasWritten) {
    Put("things/_Base.yaml", "- 1\n- two");
    Put("things/A.yaml", "extends: _Base");
    Put("things/B.yaml", "- 1\n- 2\n- [3]");
    Build build = NewBuild();
    // Check turns a rejected value into a recorded problem and the loop goes on, so both sources
    // report. A inherits its bad value, and the base's line is named for it.
    for (const Source& source : build.Sources("things")) build.Check(source, [&] { source.Read<std::vector<int>>(); });

    EXPECT_FALSE(build.Finish());
    EXPECT_THAT(Problems(build), ElementsAre(StartsWith("things/_Base.yaml:2: "), StartsWith("things/B.yaml:3: ")));
}

}  // namespace
}  // namespace glitzway::content
