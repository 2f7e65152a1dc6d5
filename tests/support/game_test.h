#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace glitzway::tests {

/// The real game, with no window, in a fresh data folder. It boots at the first use of `driver` or `Play`, so a
/// test may first change `options` or put files into the folder. Between commands the game stands still, and its
/// objects, models and database can be looked at.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    drive::Driver& driver();
    /// Runs commands of the drive tool, one a line, and answers what they printed. Throws where the tool would fail.
    std::string Play(std::string_view script);
    /// Presses the middle of the object at `path` (the first name found anywhere, the rest the path below it) and lets
    /// two frames pass, as a player may press a control that takes no press now. `tap` refuses such a control.
    void PressOn(std::string_view path);
    /// Boots the game as a player who has chosen their first character, and so goes straight to the map.
    void ComeBackWithACharacter(std::string_view character = "char.girl");
    /// Gives the levels before this one three stars each, as if they had been won, then opens it from the map and its
    /// briefing and waits for the run. Call it before the map shows.
    void OpenLevel(int level);
    /// The same up to the briefing's Play, which it leaves untapped.
    void OpenBriefing(int level);
    /// What the game has logged since it last started.
    std::string Log() const;

    TempFolder dataFolder;
    app::Options options;

private:
    std::ostringstream _output;
    std::optional<drive::Driver> _driver;
};

}  // namespace glitzway::tests
