#include "core/pool/object_pool.h"
#include "engine/ui/text/text.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/open_settings.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using ::testing::HasSubstr;

class Modals : public StageTest {
protected:
    enum Manner { Queue, Override, Stack };

    static ModalHandlePtr Ask(std::string title, Manner manner, engine::Delegate<> onYes = nullptr) {
        GeneralDialogData data{.title = title, .buttons = {{"Yes " + title, onYes}}};
        return Fetch<IGeneralDialogService>()->Show(data, manner != Queue, false, manner == Stack);
    }

    /// What is left on the modals' canvas once it has settled, from the back: "#" for the mask, then each title.
    std::string Showing() {
        Settle();
        std::string showing = engine::GameObject::Find("Mask") ? "#" : "";
        for (const auto& view : engine::GameObject::Find("Modals")->GetComponentsInChildren<AppModalView>())
            showing += view->gameObject().GetComponentInChildren<engine::Text>()->text();
        return showing;
    }

    engine::Injected<IModalityManager> modals = Fetch<IModalityManager>();
};

TEST_F(Modals, ComeBackFromTheBackgroundBeforeWaitingOnesOpen) {
    Ask("A", Queue);
    Ask("B", Queue);
    Ask("C", Queue);
    EXPECT_EQ(Showing(), "#A");
    Ask("D", Override);
    EXPECT_EQ(Showing(), "#D");
    Ask("E", Stack);
    EXPECT_EQ(Showing(), "#DE");

    for (auto [answered, left] : {std::pair{"E", "#D"}, {"D", "#A"}, {"A", "#B"}, {"B", "#C"}, {"C", ""}}) {
        Play(fmt::format("tap Yes {}", answered));
        EXPECT_EQ(Showing(), left);
    }
    EXPECT_FALSE(modals->IsModalPresent());
}

TEST_F(Modals, OneCoveredWhileItOpensStillOpens) {
    Ask("A", Queue);
    Step(2);
    Ask("B", Override);
    Play("step 60\ntap Yes B\nstep 60\ntap Yes A");
    EXPECT_EQ(Showing(), "");
}

TEST_F(Modals, AButtonMayOpenAnotherDialog) {
    for (Manner manner : {Queue, Override, Stack}) {
        int answers = 0;
        Ask("A", Queue, [&] { ++answers, Ask("B", manner); });
        Ask("C", Queue);
        Play("step 60\ntap Yes A");
        for (char title : std::string(manner == Queue ? "CB" : "BC")) {
            ASSERT_EQ(Showing(), fmt::format("#{}", title)) << manner;
            Play(fmt::format("tap Yes {}", title));
        }
        EXPECT_EQ(Showing(), "");
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(Modals, OneAddedOverAClosingOneKeepsTheMask) {
    ModalHandlePtr first = Ask("A", Queue);
    Settle();
    first->Close();
    Ask("B", Override);
    EXPECT_EQ(Showing(), "#B");
    Play("tap Yes B");
    EXPECT_EQ(Showing(), "");
}

TEST_F(Modals, ClosingAllBringsNoOtherForward) {
    for (int frames : {0, 60}) {
        Ask("A", Queue);
        Ask("B", Queue);
        Ask("C", Override);
        Step(frames);
        modals->CloseAllModals();
        EXPECT_EQ(Showing(), "") << frames;
    }
}

TEST_F(Modals, AMissingTemplateGivesUpItsTurn) {
    Ask("A", Queue);
    modals->Add(std::make_shared<AppModalHandle>("GamePopups/Missing"), false, false);
    Ask("B", Queue);
    Play("step 60\ntap Yes A");
    EXPECT_EQ(Showing(), "#B");
}

TEST_F(Modals, OnlyThoseThatAllowItCloseAtATapOutside) {
    Ask("A", Queue);
    Fetch<IGeneralDialogService>()->Show({.title = "B"}, true, true, false);
    Play("step 60\ntap 270 480");
    EXPECT_EQ(Showing(), "#B");
    Play("tap 20 20");
    EXPECT_EQ(Showing(), "#A");
    Play("tap 20 20\nkey back");
    EXPECT_EQ(Showing(), "#A");
    Play("tap Panel/Close");
    EXPECT_EQ(Showing(), "");
}

TEST_F(Modals, APooledViewGoesBackToThePoolAndComesOutAgainWithTheNewData) {
    core::GameApplication::Existing()->GetComponent<core::ObjectPool>()->AddToPool("GamePopups/GenericDialog", 1);
    auto first = std::dynamic_pointer_cast<AppModalHandle>(Ask("A", Queue));
    EXPECT_EQ(Showing(), "#A");
    const engine::Ref<AppModalView> view = first->view();
    Play("tap Yes A");
    EXPECT_EQ(Showing(), "");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->gameObject().activeInHierarchy());

    auto second = std::dynamic_pointer_cast<AppModalHandle>(Ask("B", Queue));
    EXPECT_EQ(Showing(), "#B");
    EXPECT_EQ(second->view(), view);
    EXPECT_THAT(Play("texts"), ::testing::Not(HasSubstr("Yes A")));
    Play("tap Yes B");
    EXPECT_EQ(Showing(), "");
}

TEST_F(Modals, SettingsFlipAtATapAndCloseAtTheBackKey) {
    Fetch<RequestOpenSettingsSignal>()->Dispatch();
    EXPECT_THAT(Play("step 60\ntap MUSIC ON\ntexts"), HasSubstr("MUSIC OFF"));
    EXPECT_TRUE(Fetch<SoundManager>()->IsLayerMuted(SoundLayer::Music));
    EXPECT_FALSE(Fetch<SoundManager>()->IsLayerMuted(SoundLayer::Main));
    Play("key back");
    EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace glitzway::tests
