/*
 * Fills a panel with ranked rows for the player and friends, rebuilding them all whenever
 * something they show may have changed. Registration, enabling and three signals all lead to one
 * refresh, which removes the old rows, asks for the current standings and creates a row from a
 * template for each. Pictures arrive later through coroutines, so a row first appears with the
 * picture its template has. No row is updated in place otherwise, which means code elsewhere
 * should not hold on to one.
 */
#include "screens/friends/friends_standings_view.h"

#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "data/progress/progress_signals.h"
#include "data/progress/progress_state_model.h"
#include "engine/graphics/sprite.h"
#include "engine/net/web_request.h"
#include "engine/resources/resources.h"
#include "screens/shop/format_utility.h"
#include "server/images/remote_image_service.h"

namespace glitzway::screens {

void FriendStandingRow::Describe(engine::Fields& fields) {
    fields("rank", rank);
    fields("picture", picture);
    fields("playerName", playerName);
    fields("score", score);
    fields("highlight", highlight);
}

void FriendsStandingsView::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields("rows", _rows);
    fields("shownWithoutFriends", _shownWithoutFriends);
}

void FriendsStandingsView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_relationshipStateModel, _progressStateModel, _socialStateModel, _relationshipsUpdateSignal,
           _socialProgressUpdatedSignal, _socialImageReadySignal, _remoteImageService);
}

// The flag is set before the refresh and stays set, so that later showings of the panel refresh
// too.
void FriendsStandingsView::OnRegister() {
    GameView::OnRegister();
    _registered = true;
    Refresh();
}

void FriendsStandingsView::OnEnable() {
    GameView::OnEnable();
    // An enable that comes before registration is skipped, as the models may not be injected yet;
    // registration does its own refresh.
    if (_registered) Refresh();
}

void FriendsStandingsView::AddListeners() {
    _relationshipsUpdateSignal->AddListener({this, &FriendsStandingsView::OnStandingsChanged});
    _socialProgressUpdatedSignal->AddListener({this, &FriendsStandingsView::OnStandingsChanged});
    _socialImageReadySignal->AddListener({this, &FriendsStandingsView::OnPictureReady});
}

// The address is not compared with the rows: any picture that becomes ready rebuilds the whole
// list.
void FriendsStandingsView::OnPictureReady(const std::string&) {
    OnStandingsChanged();
}

// A hidden panel is built when it shows again, where its pictures can load.
void FriendsStandingsView::OnStandingsChanged() {
    if (gameObject().activeInHierarchy()) Refresh();
}

std::vector<Standing> FriendsStandingsView::CurrentStandings() const {
    std::vector<Standing> friends;
    for (const std::string& id : _relationshipStateModel->GetFriendIds()) {
        friends.push_back({_relationshipStateModel->GetFriendName(id), _relationshipStateModel->GetFriendTopScore(id),
                           _relationshipStateModel->GetFriendImage(id)});
    }
    // The player is passed apart from the friends, which lets the ranking mark that line as the
    // player's own and decide what to do when there are no friends.
    return Standings{kMostRows}.Of(std::move(friends), {kPlayerName, _progressStateModel->GetTopScore(),
                                                        _socialStateModel->GetProfileImage().value});
}

void FriendsStandingsView::Refresh() {
    if (!_rows) return;
    // Runs from the last child to the first, so that removing one does not shift those still to
    // come.
    for (int i = _rows->childCount() - 1; i >= 0; --i) engine::Destroy(engine::Ref(_rows->GetChild(i)->gameObject()));
    const std::vector<Standing> standings = CurrentStandings();
    for (const auto& shown : _shownWithoutFriends) {
        // Set before the template is loaded, so the invitation is right even if no row can be
        // made.
        engine::SetActive(shown, standings.empty());
    }
    const engine::Ref<engine::GameObject> rowTemplate = engine::Resources::LoadTemplate(kRowTemplate);
    if (!rowTemplate) return engine::LogError("FriendsStandingsView: there is no template {}", kRowTemplate);

    for (const Standing& standing : standings) {
        const engine::Ref<FriendStandingRow> row =
            engine::Instantiate(rowTemplate, {.parent = _rows})->GetComponent<FriendStandingRow>();
        if (!row) return engine::LogError("FriendsStandingsView: {} has no FriendStandingRow", kRowTemplate);
        // Makes the row show even when the template is stored inactive.
        row->gameObject().SetActive(true);
        // Text parts that a template leaves out are skipped, so a layout may do without them.
        if (row->rank) row->rank->SetText(std::to_string(standing.rank));
        if (row->playerName) row->playerName->SetText(standing.name);
        if (row->score) row->score->SetText(FormatUtility::GetCommaFormatedPrice(standing.score));
        engine::SetActive(row->highlight, standing.isPlayer);
        // Without an address nothing is requested and the template's picture stays.
        if (!standing.pictureUrl.empty()) StartCoroutine(LoadPicture(standing.pictureUrl, row->picture));
    }
}

// The address is taken by value because the standings it came from are gone by the time the
// download ends.
engine::Coroutine FriendsStandingsView::LoadPicture(std::string url, engine::Ref<engine::Image> target) {
    const std::shared_ptr<engine::WebRequest> download = _remoteImageService->getCachedWWW(url);
    co_yield download;
    // A refresh during the download may have destroyed the row; its image reference is then empty
    // and the late picture is dropped.
    if (download->texture() && target) target->SetSprite(engine::Sprite::Create(download->texture()));
}

}  // namespace glitzway::screens
