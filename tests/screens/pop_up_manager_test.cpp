/*
 * Checks in what order, and when, PopUpManager shows the pop-ups it is asked for. The tests queue
 * Popup objects that append their letter to one shared string, and Shown() hands that string over
 * and empties it, so an expectation sees just what was shown since the last call. The two advert
 * signals are dispatched through the same binder that built the manager, which is how a test makes
 * an interstitial start and end.
 */
#include "screens/popups/pop_up_manager.h"

#include "engine/injection/injection_binder.h"
#include "support/engine_test.h"

namespace glitzway::tests {
namespace {

using namespace screens;
using monetization::InterstitialDoneSignal;
using monetization::RequestInterstitialSignal;

struct Popup : engine::Object, IPopupable {
    Popup(char name, std::string& shown) : name(name), shown(shown) {}
    void Show() override { shown += name; }

    char name;
    std::string& shown;
};

class PopUps : public EngineTest {
protected:
    PopUps() {
        binder.Bind<engine::Logger>().ToValue(engine::Console());
        binder.Bind<InterstitialDoneSignal>().ToSingleton();
        binder.Bind<RequestInterstitialSignal>().ToSingleton();
        binder.Bind<runner::SignalBlackboardHax>().ToSingleton();
        binder.Bind<PopUpManager>().ToSingleton();
        manager = binder.GetInstance<PopUpManager>();
        blackboard = binder.GetInstance<runner::SignalBlackboardHax>();
    }

    std::string Shown() { return std::exchange(shown, ""); }
    void AdvertUp() { binder.GetInstance<RequestInterstitialSignal>()->Dispatch(); }
    void AdvertDone() { binder.GetInstance<InterstitialDoneSignal>()->Dispatch({}); }

    engine::InjectionBinder binder;
    engine::Injected<PopUpManager> manager;
    engine::Injected<runner::SignalBlackboardHax> blackboard;
    std::string shown;
    // These keep a reference to shown, which is declared above them so that it outlives them.
    Popup a{'a', shown}, b{'b', shown}, c{'c', shown};
};

TEST_F(PopUps, ShowOneAtATimeInTheOrderAsked) {
    manager->RequestToShow(a);
    manager->RequestToShow(b);
    manager->RequestToShow(c);
    EXPECT_EQ(Shown(), "a");
    manager->Hide(a);
    EXPECT_EQ(Shown(), "b");
    manager->Hide(a);
    EXPECT_EQ(Shown(), "") << "one that is no longer queued changes nothing";
    manager->Remove(b);
    EXPECT_EQ(Shown(), "") << "a removed pop-up leaves the next waiting";
    // No advert was up here: the done signal by itself is enough to let the waiting c show.
    AdvertDone();
    EXPECT_EQ(Shown(), "c");
}

TEST_F(PopUps, WaitForTheInterstitialToEnd) {
    AdvertUp();
    manager->RequestToShow(a);
    EXPECT_EQ(Shown(), "");
    AdvertDone();
    EXPECT_EQ(Shown(), "a");
    manager->RequestToShow(b);
    EXPECT_EQ(Shown(), "") << "behind one that shows";
    manager->Hide(a);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(PopUps, ForgetOneWhoseObjectDied) {
    auto doomed = std::make_unique<Popup>('x', shown);
    manager->RequestToShow(*doomed);
    manager->RequestToShow(a);
    EXPECT_EQ(Shown(), "x");
    doomed.reset();
    AdvertDone();
    EXPECT_EQ(Shown(), "a");
    // The one counted is a, which stays queued while it shows; x no longer counts.
    EXPECT_EQ(manager->waiting(), 1);
}

}  // namespace
}  // namespace glitzway::tests
