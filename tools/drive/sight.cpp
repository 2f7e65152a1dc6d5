/*
 * Finds texts and objects by name and works out where they are on the screen. Interface objects
 * are placed by their screen rectangle and world objects by a camera, and both become a Candidate
 * with a point and whether a tap gets there. Being in sight needs a point alone, while PointToTap
 * also wants the point uncovered and its control ready.
 */
#include "drive/sight.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/world_sight.h"
#include "engine/base/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/widgets/selectable.h"

namespace glitzway::drive {
namespace {

using namespace engine;

/// Something that a tap could mean. It has no point when it is hidden.
struct Candidate {
    std::optional<Vec2> point;
    bool reachable = false;
    Ref<GameObject> object;
};

// Makes a text of several lines comparable with a target written on one: "Play\nnow " becomes
// "Play now".
std::string OneLine(std::string_view text) {
    return std::string(Trim(ReplaceAll(text, "\n", " ")));
}

// An inactive object gives an empty candidate and not none at all, so PointToTap can tell "hidden"
// from "no such object".
Candidate Consider(GameObject& object) {
    if (!object.activeInHierarchy()) return {};
    if (Canvas::RootOf(object)) {
        if (const auto rect = ScreenRectOf(object))
            return {rect->center(), TapReaches(object, rect->center()), Ref(object)};
    }
    // Also reached by an object under a canvas that has no screen rectangle. In the world only the
    // interface counts as cover; other world objects in front are not looked at.
    const std::optional<Vec2> point = ScreenPointOf(object);
    return {point, point && !HitTestUi(*point), Ref(object)};
}

/// The control that a tap on the object is meant for, when it is switched off or greyed and so takes no tap now, as
/// one that waits for its screen to settle.
Ref<Selectable> ControlTakingNoTaps(const Ref<GameObject>& object) {
    const Ref<Selectable> control = object ? object->GetComponentInParent<Selectable>() : nullptr;
    return control && (!control->enabled() || !control->IsInteractable()) ? control : nullptr;
}

/// The objects with this name or end of a path, shown or not.
std::vector<Candidate> ObjectCandidates(std::string_view target) {
    std::vector<Candidate> found;
    // The leading slash makes whole names match: "Panel/Ok" finds "Shop/Panel/Ok" but not
    // "Shop/BigPanel/Ok".
    const std::string pathEnd = fmt::format("/{}", target);
    const auto considerIfNamed = [&](GameObject& object) {
        // Comparing the name first spares building the path of nearly each object in the scene.
        if (target.ends_with(object.name()) && ('/' + object.path()).ends_with(pathEnd))
            found.push_back(Consider(object));
        return true;
    };
    GameObject::VisitScene(considerIfNamed, Search::IncludeInactive);
    return found;
}

std::vector<Candidate> Candidates(std::string_view target) {
    std::vector<Candidate> found;
    const std::vector<VisibleText> texts = VisibleTexts();
    // Runs front to back, so that of several equal texts the frontmost is tried first. The whole
    // text must match here, whereas IsTextVisible takes a part.
    for (const VisibleText& text : texts | std::views::reverse) {
        if (EqualsIgnoreCase(OneLine(text.text), target))
            found.push_back({text.rect.center(), TapReaches(text), text.object});
    }
    // Objects come after the texts, which gives a reachable text precedence over an object of the
    // same name.
    std::ranges::move(ObjectCandidates(target), std::back_inserter(found));
    return found;
}

}  // namespace

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> lines;
    for (const VisibleText& text : VisibleTexts()) lines.push_back(OneLine(text.text));
    return lines;
}

bool IsTextVisible(std::string_view part) {
    const std::string wanted = ToLower(part);
    return std::ranges::any_of(TextsOnScreen(),
                               [&](const std::string& text) { return Contains(ToLower(text), wanted); });
}

// Cover does not matter here: an object behind a dialog still counts as in sight, although
// PointToTap would refuse it.
bool IsInSight(std::string_view target) {
    const std::vector<Candidate> objects = ObjectCandidates(target);
    return IsTextVisible(target) ||
           std::ranges::any_of(objects, [](const Candidate& candidate) { return candidate.point.has_value(); });
}

std::vector<ShownPicture> PicturesOf(std::string_view target) {
    std::vector<ShownPicture> shown;
    const auto addIfInSight = [&](GameObject& object) {
        const Ref<Image> image = object.GetComponent<Image>();
        if (image && image->sprite() && Consider(object).point)
            shown.push_back({object.path(), image->sprite()->name()});
        return true;
    };
    for (const Candidate& candidate : ObjectCandidates(target)) {
        if (candidate.object->activeInHierarchy()) candidate.object->VisitTree(addIfInSight, Search::ActiveOnly);
    }
    return shown;
}

// The order is that of VisibleTexts. PlayAtRandom picks by index, so a different order would
// change what a seed plays.
std::vector<Vec2> TextPoints() {
    std::vector<Vec2> points;
    for (const VisibleText& text : VisibleTexts()) {
        if (TapReaches(text)) points.push_back(text.rect.center());
    }
    return points;
}

Vec2 PointToTap(std::string_view target) {
    const std::vector<Candidate> candidates = Candidates(target);
    if (candidates.empty()) throw std::runtime_error("there is no such visible text, and no such object");
    // The first reachable candidate decides. If its control takes no taps, this throws and does
    // not go on to a later candidate, which could be something other than what was meant.
    for (const Candidate& candidate : candidates) {
        if (!candidate.reachable) continue;
        if (const Ref<Selectable> control = ControlTakingNoTaps(candidate.object))
            throw std::runtime_error(
                fmt::format("nothing takes it: {} takes no taps now", control->gameObject().path()));
        return *candidate.point;
    }
    // Nothing was reachable, so the first candidate with a point is reported as covered. The hit
    // test is made again to name what lies over it.
    for (const Candidate& candidate : candidates) {
        if (!candidate.point) continue;
        const UiHit cover = HitTestUi(*candidate.point);
        throw std::runtime_error("it is covered by " + (cover.object ? cover.object->path() : "a control"));
    }
    // Candidates exist, but none has a point.
    throw std::runtime_error("it is hidden");
}

}  // namespace glitzway::drive
