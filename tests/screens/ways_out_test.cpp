/*
 * Checks the ways back from two screens by walking through the game as a player would. One test
 * lists the buttons of the friends panel, the other compares the colours of the back buttons of
 * the shop and the character selection.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/widgets/button.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using ::testing::UnorderedElementsAre;

class WaysOut : public GameTest {
protected:
    void SetUp() override {
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 60");
    }

    /// The face of the one back button on screen.
    static engine::Color BackButtonFace() {
        std::vector<engine::Color> faces;
        for (const auto& button : engine::FindObjectsOfType<engine::Button>()) {
            if (button->gameObject().name() != "Back") continue;
            const engine::Ref<engine::Transform> face = button->transform().Find("Face");
            if (face) faces.push_back(face->gameObject().GetComponent<engine::Image>()->color());
        }
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value; hence
        // the fallback colour when no button was found.
        EXPECT_EQ(faces.size(), 1u);
        return faces.empty() ? engine::Color() : faces.front();
    }
};

TEST_F(WaysOut, TheFriendsPanelHasOneWayOut) {
    Play("tap Friends\nstep 30");
    std::vector<std::string> buttons;
    const engine::Ref<engine::GameObject> panel = engine::GameObject::Find("FriendsLeaderboardPanel");
    ASSERT_TRUE(panel);
    for (const auto& button : panel->GetComponentsInChildren<engine::Button>()) {
        buttons.push_back(button->gameObject().name());
    }
    // The match is exact in any order, so a second closing button would fail it.
    EXPECT_THAT(buttons, UnorderedElementsAre("Close", "Login", "Invite"));
    Play("key back\nstep 30");
    EXPECT_FALSE(panel->activeInHierarchy()) << "the back key closes it too";
}

TEST_F(WaysOut, TheCharactersBackButtonIsTheShopsBlue) {
    Play("tap Bottom/Shop\nwait-text Upgrades\nstep 30");
    // Read before leaving, while the shop's back button is the one on screen.
    const engine::Color shop = BackButtonFace();
    Play("tap Header/Back\nwait-scene Map\nstep 30\ntap Characters\nwait-scene CharacterSelection\nstep 30");
    EXPECT_EQ(BackButtonFace(), shop);
}

}  // namespace
}  // namespace glitzway::tests
