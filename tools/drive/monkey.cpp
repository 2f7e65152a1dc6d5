/*
 * Plays by drawing one weighted action after another from the driver's own random numbers, until
 * enough steps have passed. Since both the choice and its details come from that one source, the
 * order of the draws is part of what a seed reproduces.
 */
#include "drive/monkey.h"

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/input/screen.h"

namespace glitzway::drive {
namespace {

using engine::Vec2;

constexpr int kLongestDrag = 30;
constexpr int kLongestRest = 40;

Vec2 Anywhere(Driver& driver) {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating two arguments
    // open, and x and y could swap between compilers.
    const float x = driver.random().Value();
    return Vec2(x, driver.random().Value()) * engine::Screen::size();
}

void TapAnywhere(Driver& driver) {
    driver.Tap(Anywhere(driver));
}

void TapText(Driver& driver) {
    const std::vector<Vec2> points = TextPoints();
    if (points.empty()) return TapAnywhere(driver);
    driver.Tap(points[driver.random().Range(0, static_cast<int>(points.size()))]);
}

void Drag(Driver& driver) {
    const Vec2 from = Anywhere(driver);
    const Vec2 to = Anywhere(driver);
    driver.Drag(from, to, driver.random().Range(1, kLongestDrag));
}

void Rest(Driver& driver) {
    driver.Step(driver.random().Range(1, kLongestRest));
}

void GoBack(Driver& driver) {
    driver.PressKey(engine::KeyCode::Escape);
}

void LeaveAndReturn(Driver& driver) {
    driver.SetFocus(false);
    Rest(driver);
    driver.SetFocus(true);
}

struct Whim {
    int percent;
    void (*act)(Driver&);
};

// The percentages add up to 100, so that each draw from 0 to 99 finds an action.
constexpr Whim kWhims[] = {{25, TapAnywhere}, {25, TapText}, {18, Drag}, {25, Rest}, {5, GoBack}, {2, LeaveAndReturn}};

}  // namespace

void PlayAtRandom(Driver& driver, int frames) {
    // Counts the driver's steps and not the actions, so the last action may run past the goal.
    for (const int start = driver.steps(); driver.steps() - start < frames;) {
        int draw = driver.random().Range(0, 100);
        for (const Whim& whim : kWhims) {
            // A draw of 55 goes to 30, then 5, then -13, and the third entry, Drag, is carried
            // out.
            draw -= whim.percent;
            if (draw >= 0) continue;
            whim.act(driver);
            break;
        }
    }
}

}  // namespace glitzway::drive
