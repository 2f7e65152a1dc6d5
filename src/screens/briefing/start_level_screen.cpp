/*
 * Runs the level briefing over the map, from its opening to the start of a run or its fading away.
 * ShowScreen is the way in: it stores the chosen level's id, which TutorialCheck and the Play
 * handler read later, then fills in the title, objective, star gauges, zone and character. The
 * second level's overlay is made in Start, before a level need have been chosen, so ShowScreen
 * copies the objective into it again. HideScreen ends with the holder off and the character model
 * destroyed, while Play leaves the briefing up and hands over to the level loader.
 */
#include "screens/briefing/start_level_screen.h"

#include "data/database/unit_of_work.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "presentation/loading/level_loader.h"
#include "presentation/panels/fades.h"
#include "runner/objective/objective.h"
#include "runner/runtime/running_character.h"
#include "screens/briefing/star_fills.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/characters/character_data.h"
#include "screens/map/map_levels_manager.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {
namespace {

using runner::ObjectiveDescription;
using runner::TrackSegmentZone;

// The two ends of the scene camera's slow sway: it drifts 0.2 sideways while it turns through 4
// degrees, from 1 to -3. Start puts the camera at the first end before the tweens begin.
constexpr engine::Vec3 kSwayFrom{-0.1f, 0, -15};
constexpr engine::Vec3 kSwayTo{0.1f, 0, -15};
constexpr engine::Vec3 kSwayTurnFrom{0, 1, 0};
constexpr engine::Vec3 kSwayTurnTo{0, -3, 0};
constexpr float kSwaySeconds = 7;
// Used for the character only when its holder has no root canvas to take a layer from.
constexpr int kPreviewLayer = 28;
constexpr int kAllStars = StarFills::kStars;

void PutOnLayer(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) PutOnLayer(child->gameObject(), layer);
}

// The first level with the id wins. An unknown id gives nullopt, on which ShowScreen leaves the
// title, objective and zones as they were.
std::optional<runner::LevelConfigData> FindLevel(const runner::LevelConfigModel& levels, std::string_view id) {
    for (runner::LevelConfigData& level : levels.GetAllConfigs()) {
        if (level.id == id) return std::move(level);
    }
    return std::nullopt;
}

}  // namespace

void StarPanel::Describe(engine::Fields& fields) {
    fields("starMask", starMask);
    fields("nike", nike);
}

// Despite its name the argument is a share, with 1 for a full gauge: 0.4 makes the mask 58 wide
// out of 145. The tick needs the whole share, so 0.99 does not show it.
void StarPanel::Fill(float percentage) const {
    if (starMask) starMask->SetSizeDelta({percentage * kFullWidth, starMask->sizeDelta().y});
    engine::SetActive(nike, percentage >= 1);
}

void StartLevelScreen::Describe(engine::Fields& fields) {
    fields("mapLevelsManager", _mapLevelsManager);
    fields("holder", _holder);
    fields("sceneCamera", _sceneCamera);
    fields("characterHolder", _characterHolder);
    fields("uiCanvas", _uiCanvas);
    fields("MissionHeadline", _missionHeadline);
    fields("ObjectiveDescriptionLabel", _objectiveDescriptionLabel);
    fields("ObjectiveIcon", _objectiveIcon);
    fields("ObjectiveStarAmount", _objectiveStarAmount);
    fields("stars", _stars);
    fields("ObjectiveIcons", _objectiveIcons);
    fields("ObjectivePowerupIcons", _objectivePowerupIcons);
    fields("ObjectivePowerupWithCoinsIcons", _objectivePowerupWithCoinsIcons);
    fields("Zones", _zones);
    fields("tutorialPanelPath", _tutorialPanelPath);
    fields.Handler("onButtonPlayTap", this, &StartLevelScreen::onButtonPlayTap);
    fields.Handler("onButtonBackTap", this, &StartLevelScreen::onButtonBackTap);
}

void StartLevelScreen::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_levelConfigModel, _invetoryStateModel, _itemConfigModel, _matchStateModel, _levelStateModel, _playerState,
           _backButtonManager, _dnaEvents, _socialSync);
}

// Sets the camera swaying and, if the second level is still to be explained, prepares its overlay.
// The overlay is made only here, so when TutorialCheck fails at this point the later calls find
// _tutorialScript null and pass over it.
void StartLevelScreen::Start() {
    GameView::Start();
    if (_sceneCamera) {
        _sceneCamera->SetLocalPosition(kSwayFrom);
        _sceneCamera->SetLocalEulerAngles(kSwayTurnFrom);
        const engine::TweenOptions sway{
            .duration = kSwaySeconds, .ease = engine::Ease::SineInOut, .loop = engine::Loop::PingPong};
        _sway = engine::Tweens::LocalPosition(*_sceneCamera, kSwayTo, sway);
        engine::Tweens::LocalRotation(*_sceneCamera, engine::FromEuler(kSwayTurnTo), sway);
    }
    if (!TutorialCheck()) return;
    engine::Ref<engine::GameObject> overlay = engine::Resources::LoadTemplate(_tutorialPanelPath);
    _tutorialScript = overlay ? engine::Instantiate(overlay)->GetComponent<TutorialStartLevel>() : nullptr;
    if (!_tutorialScript) return;
    if (const engine::Ref<engine::Button>& play = _tutorialScript->play()) {
        play->onClick += {_tutorialScript.get(), &TutorialStartLevel::TutorialOnButtonPlay};
        // The overlay's Play also goes through the briefing's own handler, so both buttons start
        // the run in the same way.
        play->onClick += {this, &StartLevelScreen::onButtonPlayTap};
    }
    _tutorialScript->CopyObjectivePanel(_objectiveDescriptionLabel, _objectiveIcon, _objectiveStarAmount, _stars);
}

void StartLevelScreen::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C))
        logger->LogError(Tag(), TutorialCheck() ? "Tutorial should play" : "no need for tutorial");
}

void StartLevelScreen::OnDestroy() {
    // The handler points at this object, so it must not stay with the manager once the object is
    // gone, even when the scene ends with the briefing open.
    _backButtonManager->RemoveBackButtonHandler({this, &StartLevelScreen::HandleBackButton});
    GameView::OnDestroy();
}

// False from the moment a close begins, although the holder stays active until the fade is over.
bool StartLevelScreen::isShown() const {
    return _holder && _holder->activeSelf() && !_leaving;
}

// True when level 1 has progress, level 2 has none, the chosen level is not level 1 and the
// explanation has not been given. Before the first ShowScreen the chosen id is empty, which
// passes, so Start can ask this as well.
bool StartLevelScreen::TutorialCheck() const {
    return !_levelStateModel->GetLevel("1").progress.empty() && _levelStateModel->GetLevel("2").progress.empty() &&
           _selectedLevelId != "1" && !_playerState->finishedTutorialLevelTwo();
}

void StartLevelScreen::ShowScreen(const std::string& levelId) {
    // The friends' scores of this level, for the run's next-friend indicator.
    _socialSync->RefreshRelationsScores(levelId);
    _backButtonManager->AddBackButtonHandler({this, &StartLevelScreen::HandleBackButton});
    // Under the holder, the canvas is switched on and off together with it.
    if (_uiCanvas && _holder) _uiCanvas->transform().SetParent(_holder->transform());
    engine::SetActive(_holder, true);
    _leaving = false;
    if (_uiCanvas) presentation::FadeIn(*_uiCanvas);
    // Has to come before TutorialCheck further down, which would otherwise judge by the level
    // shown last.
    _selectedLevelId = levelId;
    const std::optional<runner::LevelConfigData> level = FindLevel(*_levelConfigModel, levelId);
    // Comes before the check of the level, so the character appears even for an id that has no
    // configuration.
    ShowCharacter();
    if (!level) return;

    // The zone's name brings its own separator, which gives for instance "Level 3 - City".
    if (_missionHeadline) _missionHeadline->SetText("Level " + level->id + GetNormalZoneName(level->startingZone));
    const ObjectiveDescription& objective = level->objective;
    if (objective.type != ObjectiveDescription::Type::NONE) {
        const int progress =
            _levelStateModel->GetLevelProgress(levelId, runner::Objective::ProgressType::OBJECTIVE_PROGRESS).value;
        UpdateStarProgressBar(progress, objective, levelId);
        // The sentence names the amount for three stars; the two smaller amounts appear only
        // beside their stars.
        if (_objectiveDescriptionLabel)
            _objectiveDescriptionLabel->SetText(objective.Sentence(objective.threeStarAmount));
        if (_objectiveIcon) _objectiveIcon->SetSprite(IconOf(objective));
        const int amounts[] = {objective.oneStarAmount, objective.twoStarAmount, objective.threeStarAmount};
        // The labels come from the scene and may be fewer than three, so the shorter of the two
        // counts ends the loop.
        for (int i = 0; i < std::min<int>(kAllStars, std::ssize(_objectiveStarAmount)); ++i) {
            if (_objectiveStarAmount[i])
                _objectiveStarAmount[i]->SetText(FormatUtility::GetCommaFormatedPrice(amounts[i]));
        }
    } else {
        logger->Log(Tag(), "nema obdzektiva");
    }

    // Zone objects are picked by the enum's number, so the order of _zones has to follow
    // TrackSegmentZone. The tutorial zone takes the first entry instead.
    const int zone = static_cast<int>(level->startingZone);
    if (level->startingZone == TrackSegmentZone::TUTORIAL) {
        if (!_zones.empty()) engine::SetActive(_zones.front(), true);
    } else {
        for (int i = 0; i < std::ssize(_zones); ++i) {
            engine::SetActive(_zones[i], i == zone);
        }
    }

    // The overlay is shown once: setting the flag below makes TutorialCheck false from then on.
    // The flag is set even when there is no overlay to show.
    if (TutorialCheck()) {
        if (_tutorialScript) _tutorialScript->ShowTutorialScreen();
        {
            // The inner block ends the unit of work right after the change, before the event is
            // sent.
            data::UnitOfWork work(*_playerState);
            _playerState->SetFinishedTutorialLevelTwo(true);
        }
        _dnaEvents->TutorialStepCompleteEvent("ArrowLevel2");
        // Repeats the copy made in Start, because the texts, icon and gauges have been filled in
        // for this level since.
        if (_tutorialScript)
            _tutorialScript->CopyObjectivePanel(_objectiveDescriptionLabel, _objectiveIcon, _objectiveStarAmount,
                                                _stars);
    }
}

// Gives back a reference into one of the icon lists, or to the static empty pointer when there is
// no fitting icon, so the result is valid in both cases. The caller should use it before the lists
// change.
const std::shared_ptr<engine::Sprite>& StartLevelScreen::IconOf(const ObjectiveDescription& objective) const {
    static const std::shared_ptr<engine::Sprite> none;
    const auto pick = [](const std::vector<std::shared_ptr<engine::Sprite>>& icons, int index) -> const auto& {
        // The lists start at the enum value 1, hence the minus one in the callers: value 1 takes
        // icon 0, while value 0 becomes -1 and gives no sprite.
        return index >= 0 && index < std::ssize(icons) ? icons[index] : none;
    };
    const int powerup = static_cast<int>(objective.powerupType) - 1;
    switch (objective.type) {
        case ObjectiveDescription::Type::COLLECT_COINS_USING_POWERUP:
            return pick(_objectivePowerupWithCoinsIcons, powerup);
        case ObjectiveDescription::Type::USE_POWERUP: return pick(_objectivePowerupIcons, powerup);
        default: return pick(_objectiveIcons, static_cast<int>(objective.type) - 1);
    }
}

// With fewer than three gauges in the scene nothing is drawn. An empty level id counts as no stars
// won, so the progress alone decides.
void StartLevelScreen::UpdateStarProgressBar(int progress, const ObjectiveDescription& objective,
                                             const std::string& levelId) {
    if (std::ssize(_stars) < kAllStars) return;
    const int stars =
        levelId.empty()
            ? 0
            : _levelStateModel->GetLevelProgress(levelId, runner::Objective::ProgressType::OBJECTIVE_STARS).value;
    // With amounts of 10, 20 and 40, a progress of 15 and one star won, the shares are 1, 0.5 and
    // 0: the first gauge is full and ticked, the second is 72.5 wide and the third is empty.
    const std::array fills =
        StarFills{objective.oneStarAmount, objective.twoStarAmount, objective.threeStarAmount}.Of(progress, stars);
    for (int i = 0; i < kAllStars; ++i) _stars[i].Fill(fills[i]);
}

std::string StartLevelScreen::GetNormalZoneName(TrackSegmentZone zone) {
    switch (zone) {
        case TrackSegmentZone::STREET:
        case TrackSegmentZone::TUTORIAL: return " - City";
        case TrackSegmentZone::PROMENADE: return " - Promenade";
        case TrackSegmentZone::STUDIO: return " - Studios";
        case TrackSegmentZone::MONSTER_CITY: return " - Monster City";
    }
    // Reached for a value outside the cases above; the title is then just the level's number.
    return "";
}

void StartLevelScreen::onButtonPlayTap() {
    // Nothing has been chosen before the first ShowScreen, so there is no level to start.
    if (_selectedLevelId.empty()) return;
    // The briefing stays as it is while the loading screen fades in over it, and goes with the scene.
    {
        // The last started level and the match are written together in one unit of work, which is
        // over before the loading begins.
        data::UnitOfWork work(*_playerState);
        _playerState->setLastStartedLevel(_mapLevelsManager->levelIndex(_selectedLevelId));
        _matchStateModel->StartMatchInLevel(std::string_view(_selectedLevelId));
    }
    presentation::LevelLoader::LoadLevel();
}

void StartLevelScreen::onButtonBackTap() {
    // A tap on the button does not come through the back button manager, so the handler is taken
    // off here; left in place, it would still answer the back key after the briefing has closed.
    _backButtonManager->RemoveBackButtonHandler({this, &StartLevelScreen::HandleBackButton});
    HideScreen();
}

bool StartLevelScreen::HandleBackButton() {
    HideScreen();
    return true;
}

void StartLevelScreen::HideScreen() {
    // The overlay of the second level goes with the briefing that it explains.
    if (_tutorialScript) _tutorialScript->HideTutorialScreen();
    if (_uiCanvas && _holder) _uiCanvas->transform().SetParent(_holder->transform());
    // Taking the model out of the member before destroying it lets this run twice: the second time
    // there is only null to hand over.
    const auto leave = [this] {
        engine::SetActive(_holder, false);
        engine::Destroy(std::exchange(_characterModel, nullptr));
    };
    // A briefing on the screen fades away over the map; one that never showed goes at once.
    if (!_uiCanvas || !isShown()) return leave();
    // Set before the fade starts, so that isShown turns false at once. A second HideScreen during
    // the fade therefore takes the branch above and closes without waiting.
    _leaving = true;
    presentation::FadeOut(*_uiCanvas, {this, leave});
}

void StartLevelScreen::ShowCharacter() {
    // The previous model goes first, so opening the briefing again does not pile up characters in
    // the holder.
    engine::Destroy(std::exchange(_characterModel, nullptr));
    _characterModel = GetCharacter();
    if (!_characterModel || !_characterHolder) return;
    _characterModel->transform().SetParent(_characterHolder->transform(), engine::Keep::LocalPose);
    // The model's own offset and turn are dropped, which leaves the holder alone to decide where
    // it stands.
    _characterModel->transform().SetLocalPosition({});
    _characterModel->transform().SetLocalRotation({});
    // A canvas draws only the models on its own layer, so the whole rig goes onto it, down to the last limb.
    const engine::Canvas* canvas = engine::Canvas::RootOf(*_characterHolder);
    PutOnLayer(*_characterModel, canvas ? canvas->gameObject().layer() : kPreviewLayer);
}

// Makes a new model that belongs to the caller, who has to destroy it. The result is null when no
// character is in use, its template cannot be loaded, or the entry carries no CharacterData or
// preview model.
engine::Ref<engine::GameObject> StartLevelScreen::GetCharacter() {
    const std::string character = runner::RunningCharacterModel(*_invetoryStateModel, *_itemConfigModel);
    if (character.empty()) return nullptr;
    engine::Ref<engine::GameObject> resource =
        engine::Resources::LoadTemplate("CharacterData/" + character + "_Selection");
    if (!resource) return nullptr;
    // Of the store's entry only its large model is wanted; the rest goes at once.
    engine::Ref<engine::GameObject> entry = engine::Instantiate(resource);
    engine::Ref<CharacterData> data = entry->GetComponent<CharacterData>();
    engine::Ref<engine::GameObject> model = data ? data->previewModel : nullptr;
    if (model) {
        // The model must leave the entry before the entry is destroyed below, or it would be
        // destroyed as its child. Its scale is then set to one, whatever it was inside the entry.
        model->transform().SetParent(nullptr);
        model->transform().SetLocalScale(engine::Vec3(1, 1, 1));
    }
    engine::DestroyImmediate(entry);
    return model;
}

}  // namespace glitzway::screens
