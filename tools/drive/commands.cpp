/*
 * Runs scripted commands against the driver. RunCommand takes the first word, finds its row in a
 * constant table and calls that row's handler, which reads its operands in order from the same
 * Arguments; ExpectEnd then checks what is left. Handlers fail by throwing and print results to
 * the driver's output. Filming re-enters RunCommand with the remaining words, so one command can
 * run inside another. Checks of the saves go through query helpers and touch the running game only
 * for its output.
 */
#include "drive/commands.h"

#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>

#include "drive/autoplay/autoplay.h"
#include "drive/campaign.h"
#include "drive/contact_sheet.h"
#include "drive/driver.h"
#include "drive/film.h"
#include "drive/monkey.h"
#include "drive/preview.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "presentation/loading/level_loader.h"

namespace glitzway::drive {
namespace {

using engine::Vec2;

void Step(Driver& driver, Arguments& arguments) {
    driver.Step(arguments.Frames());
}

void WaitScene(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Text();
    // As a player sees it: once the loading screen starts to fade out over it.
    const auto hidden = [&] {
        // Without a loader nothing can cover the scene, and its name alone decides.
        return presentation::LevelLoader::Loader && presentation::LevelLoader::Loader->isCovering(name);
    };
    // The scene's name can already match while the loading screen still hides it, so both are
    // asked on each frame.
    driver.WaitUntil([&] { return engine::Scenes::activeName() == name && !hidden(); }, "the scene");
    // Scripts count their steps from the frame after the one that uncovered the scene.
    driver.Step();
}

void WaitText(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Text();
    driver.WaitUntil([&] { return IsTextVisible(text); }, "the text");
}

void Tap(Driver& driver, Arguments& arguments) {
    // The target is turned into a point once, before any frame passes. A script that taps a text
    // yet to appear has to wait for it first.
    driver.Tap(arguments.isPoint() ? arguments.Point() : PointToTap(arguments.Text()));
}

void Swipe(Driver& driver, Arguments& arguments) {
    const std::string_view way = arguments.Word();
    // Each comparison counts as 0 or 1: "left" gives (0 - 1, 0 - 0) = (-1, 0), and "up" gives (0,
    // 1), as y grows upwards. Any other word gives (0, 0), which the next line turns into an
    // error.
    const Vec2 direction((way == "right") - (way == "left"), (way == "up") - (way == "down"));
    if (direction == Vec2()) throw std::runtime_error("swipe left, right, up or down");
    driver.Swipe(direction);
}

/// "autoplay", "autoplay 2", "autoplay until Jetpack" or "autoplay 2 until POW_Jetpack".
void PlayRun(Driver& driver, Arguments& arguments) {
    // Reading a word uses it up, so the look ahead happens on a copy. In "autoplay 2 until
    // Jetpack" the copy yields "2", and the original then reads it as the stars; in "autoplay
    // until Jetpack" the original still stands before "until", and the stars stay at 3.
    Arguments ahead = arguments;
    const int enough = !arguments.isEmpty() && ahead.Word() != "until" ? arguments.Frames() : 3;
    std::string target;
    if (!arguments.isEmpty()) {
        if (arguments.Word() != "until") throw std::runtime_error("autoplay [STARS] [until TEXT|OBJECT]");
        target = arguments.Text();
    }
    // Holds a reference to the target, so the same test serves both as autoplay's stop condition
    // and as the check after it.
    const auto inSight = [&] { return IsInSight(target); };
    const int stars = target.empty() ? Autoplay(driver, enough) : Autoplay(driver, enough, inSight);
    // Autoplay also returns when the run is over, so its return does not prove that the target was
    // seen. This tells the two cases apart.
    if (!target.empty() && !inSight()) throw std::runtime_error("the run ended, and it never came in sight");
    driver.output() << fmt::format("stars: {}\n", stars);
}

void PlayCampaign(Driver& driver, Arguments& arguments) {
    const int level = arguments.Frames();
    Campaign(driver, level, arguments.isEmpty() ? 3 : arguments.Frames());
}

void Drag(Driver& driver, Arguments& arguments) {
    // The points are read in statements of their own because C++ does not fix the order in which a
    // call's arguments are evaluated. Inside the call, the two points and the frames could be
    // taken from the script in the wrong order.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.Frames());
}

void Fling(Driver& driver, Arguments& arguments) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Fling(from, to, arguments.Frames());
}

void Key(Driver& driver, Arguments& arguments) {
    using engine::KeyCode;
    const std::string name = arguments.Text();
    // An unknown name becomes None here and is not refused yet, because a single character may
    // still be typed without a key of its own.
    const KeyCode key = engine::KeyNamed(name).value_or(KeyCode::None);
    std::string_view afterFirst = name;
    engine::TakeCharacter(afterFirst);
    // Nothing left after the first character means that the name is itself the text to type, so it
    // is sent along with whatever key was found, even None. This has to come before the switch,
    // which refuses None.
    if (afterFirst.empty()) return driver.PressKey(key, name);
    switch (key) {
        case KeyCode::None: throw std::runtime_error("unknown key");
        // For the keys with longer names the name is not what they type: "space" has to arrive as
        // one blank, and return and backspace as their control characters. Keys such as left type
        // nothing and take the default.
        case KeyCode::Space: return driver.PressKey(key, " ");
        // The constant is one character with no terminator behind it, so the view is given its
        // length.
        case KeyCode::Return: return driver.PressKey(key, {&engine::Input::kReturn, 1});
        case KeyCode::Backspace: return driver.PressKey(key, {&engine::Input::kBackspace, 1});
        default: return driver.PressKey(key);
    }
}

void Focus(Driver& driver, Arguments& arguments) {
    const std::string_view state = arguments.Word();
    if (state != "on" && state != "off") throw std::runtime_error("focus is on or off");
    driver.SetFocus(state == "on");
}

void Skip(Driver& driver, Arguments& arguments) {
    driver.Skip(engine::TimeSpan::FromHours(arguments.Number()));
}

void Restart(Driver& driver, Arguments&) {
    driver.Restart();
}

void Monkey(Driver& driver, Arguments& arguments) {
    PlayAtRandom(driver, arguments.Frames());
}

void Texts(Driver& driver, Arguments&) {
    driver.output() << "scene " << engine::Scenes::activeName() << '\n';
    for (const std::string& text : TextsOnScreen()) driver.output() << "  " << text << '\n';
}

void Shot(Driver& driver, Arguments& arguments) {
    driver.SaveScreenshot(arguments.Text());
}

void FilmCommand(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.Word();
    // Opened before the command runs, so a path that cannot be written fails before any frame is
    // played. The lines come after the command: if it throws, the file is left empty.
    std::ofstream lines(file);
    if (!lines) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    // Records for as long as it lives, so it must exist before the nested command starts. Its
    // destructor ends the recording, also when that command throws.
    const Film film(driver);
    // Hands the rest of the line to the nested command and leaves an empty list here. Otherwise
    // the outer ExpectEnd would find the nested command's words still unread.
    RunCommand(driver, std::exchange(arguments, Arguments({})));
    const Frame* before = nullptr;
    // The exchange passes on the previous frame and remembers this one, so the first call gets
    // null. The pointers stay valid because no frames are added once the command has returned.
    for (const Frame& frame : film.frames()) lines << Describe(frame, std::exchange(before, &frame)) << '\n';
}

void DbCheck(Driver&, Arguments& arguments) {
    const std::string expected(arguments.Word());
    const std::string answer = QuerySaves(arguments.Text());
    if (answer != expected)
        throw std::runtime_error(fmt::format("the saves answer \"{}\", not \"{}\"", answer, expected));
}

void Show(Driver& driver, Arguments& arguments) {
    Preview(driver, arguments.Text());
}

/// "SOFT 1000" checks the saved balance, "SOFT +500" checks it against the one that the last balance line read, and
/// "SOFT" alone only reads it.
void Balance(Driver& driver, Arguments& arguments) {
    // Belongs to the process and not to the driver, so a change can be checked across a restart of
    // the game. Each currency has its own entry.
    static std::map<std::string, int, std::less<>> lastRead;
    const std::string currency(arguments.Word());
    const int saved = SavedBalance(currency);
    driver.output() << fmt::format("balance {} {}\n", currency, saved);
    const auto last = lastRead.find(currency);
    // A currency that has not been read yet counts from 0, so a first "SOFT +500" expects exactly
    // 500.
    const int before = last == lastRead.end() ? 0 : last->second;
    // Stored before any check, so a reading becomes the next baseline whether it comes from a bare
    // read, an absolute check or a check that fails.
    lastRead[currency] = saved;
    if (arguments.isEmpty()) return;
    std::string_view wanted = arguments.Word();
    const bool relative = wanted.starts_with('+') || wanted.starts_with('-');
    // The plus is cut off and the minus kept, so the number carries its own sign: with 1000 read
    // before, "-200" expects 1000 + -200 = 800. A leading minus therefore always means a change,
    // never a negative balance.
    const std::optional<int> number = engine::ParseInt(wanted.starts_with('+') ? wanted.substr(1) : wanted);
    if (!number) throw std::runtime_error("balance CURRENCY [N|+N|-N]");
    const int expected = relative ? before + *number : *number;
    if (saved != expected) {
        throw std::runtime_error(fmt::format("the saved {} balance is {}, not {}", currency, saved, expected));
    }
}

void Owned(Driver&, Arguments& arguments) {
    const std::string item(arguments.Word());
    const int expected = static_cast<int>(arguments.Number());
    const int saved = SavedQuantity(item);
    if (saved != expected) {
        throw std::runtime_error(fmt::format("the saved inventory holds {} of {}, not {}", saved, item, expected));
    }
}

void Picture(Driver&, Arguments& arguments) {
    const std::string object(arguments.Word());
    const std::string picture = arguments.Text();
    const std::vector<ShownPicture> shown = PicturesOf(object);
    // One match is enough, whatever else the object draws. Without a match, the message lists what
    // each shown part draws, so that a failed script tells what was there instead.
    if (std::ranges::find(shown, picture, &ShownPicture::picture) != shown.end()) return;
    std::string seen = shown.empty() ? "nothing of it is in sight" : "in sight";
    for (const ShownPicture& one : shown) seen += fmt::format(", {} draws {}", one.object, one.picture);
    throw std::runtime_error(fmt::format("{}; none draws {}", seen, picture));
}

void Sheet(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.Word();
    std::vector<std::string> names;
    // The body runs before the first test, so a line without names asks for a word instead of
    // going on with an empty list.
    do {
        names.emplace_back(arguments.Word());
    } while (!arguments.isEmpty());
    SaveContactSheet(driver, file, names);
}

// The lookup compares whole names and takes the first match, so a second row with the same name
// would never run. The parameters and help are plain text, and have to be kept in step with what
// the handler reads.
constexpr Command kCommands[] = {
    {"step", "FRAMES", "lets frames pass, 60 to the second", Step},
    {"wait-scene", "NAME", "steps until that scene is loaded and the loading screen uncovers it", WaitScene},
    {"wait-text", "TEXT", "steps until a visible text contains this, in any case", WaitText},
    {"tap", "TEXT|OBJECT|X Y", "taps a text, an object by name or path, or a pixel from the bottom left", Tap},
    {"swipe", "left|right|up|down", "swipes near the middle of the screen", Swipe},
    {"drag", "X1 Y1 X2 Y2 FRAMES", "presses, moves and lets go", Drag},
    {"fling", "X1 Y1 X2 Y2 FRAMES", "a drag let go while the finger still moves", Fling},
    {"key", "NAME", "back, left, right, up, down, space, return, backspace, or a character to type", Key},
    {"focus", "on|off", "returns to the game, or leaves it", Focus},
    {"skip", "HOURS", "leaves the game, and returns that much later", Skip},
    {"restart", "", "closes the game, which saves what it has, and starts it again on its saves", Restart},
    {"autoplay", "[STARS] [until TEXT|OBJECT]",
     "plays the present run to its end screen, or until that is in sight, and prints its stars; stops trying at STARS",
     PlayRun},
    {"campaign", "LEVEL [STARS]", "from wherever the game is, plays on until LEVEL is won and the map is back",
     PlayCampaign},
    {"monkey", "FRAMES", "random taps, drags, back keys and focus changes", Monkey},
    {"texts", "", "prints the scene's name and every visible text", Texts},
    {"shot", "FILE.png", "draws the frame", Shot},
    {"film", "FILE COMMAND...",
     "runs a command drawing every frame, and writes each one's scene, mean colour, share of one colour, change and "
     "texts",
     FilmCommand},
    {"db-check", "EXPECTED SQL", "fails unless the saved game answers the query so, its rows joined by commas",
     DbCheck},
    {"show", "SCENE|TEMPLATE", "for authors: puts it on screen by itself, in place of the present scene", Show},
    {"balance", "SOFT|HARD [N|+N|-N]", "checks the player's saved balance, or its change since the last check",
     Balance},
    {"picture", "OBJECT NAME", "fails unless that object, or one in it, is in sight drawing the picture of that name",
     Picture},
    {"owned", "ITEM N", "fails unless the player's saved inventory holds N of that item", Owned},
    {"sheet", "FILE.png NAME...", "for authors: draws templates, models or folders of models side by side", Sheet},
};

}  // namespace

// The table lives as long as the program, so callers may keep the span and the views in it.
std::span<const Command> Commands() {
    return kCommands;
}

// Takes its own copy of the arguments and lends it to the handler by reference, so it can see
// afterwards how far the handler has read.
void RunCommand(Driver& driver, Arguments arguments) {
    const std::string_view name = arguments.Word();
    const std::span<const Command> commands = Commands();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::runtime_error("unknown command");
    command->run(driver, arguments);
    // Comes after the handler, as only the handler knows how many words it takes. Surplus words
    // thus fail a command whose effects have already happened.
    arguments.ExpectEnd();
    // Lets whoever follows the output read this command's results before the next one starts,
    // which may take long. A command that throws does not get here.
    driver.output().flush();
}

}  // namespace glitzway::drive
