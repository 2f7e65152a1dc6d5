#include "presentation/back_key/back_button_manager.h"
#include "presentation/modals/open_settings.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;

struct Page : engine::Object {
    Page(char name, std::string& heard) : name(name), heard(heard) {}

    BackButtonHandlerDelegate handler() { return {this, &Page::OnBack}; }
    bool OnBack() {
        heard += name;
        alsoDoes();
        return leaves;
    }

    char name;
    std::string& heard;
    bool leaves = true;
    engine::Delegate<> alsoDoes;
};

class BackKey : public StageTest {
protected:
    /// Who heard that many presses.
    std::string Press(int times) {
        for (int i = 0; i < times; ++i) Play("key back");
        return std::exchange(heard, "");
    }

    engine::Injected<BackButtonManager> manager = Fetch<BackButtonManager>();
    std::string heard;
    Page a{'a', heard}, b{'b', heard}, c{'c', heard};
};

TEST_F(BackKey, ReachesTheNewestLivingHandler) {
    a.leaves = false;
    for (Page* page : {&a, &b, &c, &b}) manager->AddBackButtonHandler(page->handler());
    manager->AddBackButtonHandler(std::make_unique<Page>('x', heard)->handler());
    EXPECT_EQ(Press(4), "cbaa");
    manager->RemoveBackButtonHandler(a.handler());
    EXPECT_EQ(Press(1), "");
}

TEST_F(BackKey, DropsTheHandlerThatWasCalledAndNotOneItPushed) {
    b.alsoDoes = [&] {
        manager->AddBackButtonHandler(c.handler());
        manager->RemoveBackButtonHandler(a.handler());
    };
    manager->AddBackButtonHandler(a.handler());
    manager->AddBackButtonHandler(b.handler());
    EXPECT_EQ(Press(3), "bc");
}

TEST_F(BackKey, ClosesAModalBeforeTheScreenBelowHearsIt) {
    manager->AddBackButtonHandler(a.handler());
    Fetch<RequestOpenSettingsSignal>()->Dispatch();
    Settle();
    EXPECT_EQ(Press(1), "");
    Settle();
    EXPECT_EQ(Press(1), "a");
}

}  // namespace
}  // namespace glitzway::tests
