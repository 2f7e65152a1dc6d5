#include <gmock/gmock.h>

#include "engine/injection/context.h"
#include "engine/injection/view.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Diary : Object {
    std::vector<std::string> entries;
};

struct IBank {
    virtual ~IBank() = default;
};

struct Wallet;

struct Bank : Injectable, IBank {
    void Inject(Injector& inject) override;
    void PostConstruct() override { ++constructed; }
    Injected<Wallet> wallet;
    int constructed = 0;
};

struct Wallet : Injectable {
    void Inject(Injector& inject) override { inject(bank); }
    Injected<IBank> bank;
};

void Bank::Inject(Injector& inject) {
    inject(wallet);
}

struct PiggyBank : Injectable, IBank {};

struct Host : Behaviour, ContextView {
    Ref<Context> context() const override { return owned.get(); }
    std::unique_ptr<Context> owned = std::make_unique<Context>(*this);
};

class Injection : public tests::EngineTest {
protected:
    Injection() { main.Bind<Diary>().CrossContext().ToValue(diary); }

    Diary diary;
    Ref<Host> mainHost = Spawn<Host>();
    Ref<Host> gameHost = Spawn<Host>();
    InjectionBinder& main = mainHost->owned->injectionBinder();
    InjectionBinder& game = gameHost->owned->injectionBinder();
    CommandBinder& commands = mainHost->owned->commandBinder();
};

TEST_F(Injection, SingletonsBelongToTheirBindingAndMayFormACycle) {
    main.Bind<IBank, Bank>().CrossContext().ToSingleton<Bank>();
    main.Bind<Wallet>().CrossContext().ToSingleton();
    Injected<Bank> bank = game.GetInstance<Bank>();
    EXPECT_EQ(bank->wallet->bank.get(), bank.get());
    EXPECT_EQ(main.GetInstance<IBank>().get(), bank.get());
    EXPECT_EQ(bank->constructed, 1);

    game.Bind<Bank>().ToSingleton();
    EXPECT_NE(game.GetInstance<Bank>().get(), bank.get()) << "a context's own binding hides the shared one";
    EXPECT_EQ(main.GetInstance<Bank>().get(), bank.get());
}

TEST_F(Injection, ATransientLivesAsLongAsItsHolder) {
    main.Bind<IBank>().To<PiggyBank>();
    Injected<IBank> first = main.GetInstance<IBank>();
    Ref<IBank> second = main.GetInstance<IBank>();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(Injection, NestedDependenciesSeeTheRequestingContextButADirectFetchDoesNot) {
    main.Bind<Wallet>().CrossContext().ToSingleton();
    main.Bind<IBank>().ToSingleton<PiggyBank>();
    EXPECT_THROW(main.GetInstance<Wallet>(), InjectionError);

    Bank handMade;
    main.Inject(handMade);
    EXPECT_TRUE(handMade.wallet->bank.As<PiggyBank>());
}

TEST_F(Injection, ARefusedRuntimeBindingLeavesTheBinderWorking) {
    Types().AddBindable<PiggyBank, IBank>();
    Types().AddBindable<Bank, IBank>();
    auto consume = [&](std::string_view bind, std::string_view to, std::string_view option) {
        main.ConsumeBindings(
            fmt::format(R"([{{"Bind":"{}","To":"{}","Options":["CrossContext","{}"]}}])", bind, to, option));
    };
    consume("IBank", "Bank", "Weak");
    consume("Money.IBank", "Money.PiggyBank", "ToSingleton");
    EXPECT_THROW(consume("IBank", "Bank", ""), BinderError);
    EXPECT_THROW(consume("IBank", "Mattress", ""), BinderError);
    EXPECT_THROW(consume("Wallet", "Bank", ""), InjectionError);
    EXPECT_THROW(main.ConsumeBindings("[{"), BinderError);
    EXPECT_TRUE(game.GetInstance<IBank>().As<PiggyBank>());
}

struct PaidSignal : Signal<int, std::string> {};
struct AnswerSignal : Signal<bool> {};

struct DiaryCommand : Command {
    void Inject(Injector& inject) override {
        inject(diary, answer);
        inject.Argument(item);
        inject.Argument(price);
    }
    void Execute() override { diary->entries.push_back(fmt::format("{} for {}", item, price)); }

    Injected<Diary> diary;
    Injected<AnswerSignal> answer;
    std::string item;
    int price = 0;
};

struct AskCommand : DiaryCommand {
    void Execute() override {
        answer->AddOnce({this, &AskCommand::OnAnswer});
        if (item == "at once") answer->Dispatch(true);
        Retain();
    }
    void OnAnswer(bool yes) {
        yes ? Release() : Fail();
        diary->entries.push_back("answered");
    }
};

TEST_F(Injection, ASequenceWaitsForARetainedCommand) {
    struct Case {
        std::string item;
        bool answer;
        std::vector<std::string> before, after;
    };
    main.Bind<AnswerSignal>().ToSingleton();
    commands.Bind<PaidSignal>().To<AskCommand, DiaryCommand>().InSequence();
    for (const Case& each : {Case{"hat", true, {}, {"hat for 3", "answered"}}, Case{"hat", false, {}, {"answered"}},
                             Case{"at once", true, {"at once for 3", "answered"}, {"at once for 3", "answered"}}}) {
        diary.entries.clear();
        main.GetInstance<PaidSignal>()->Dispatch(3, each.item);
        Step();
        EXPECT_EQ(diary.entries, each.before);
        main.GetInstance<AnswerSignal>()->Dispatch(each.answer);
        EXPECT_EQ(diary.entries, each.after);
    }
}

TEST_F(Injection, CommandsRunAfterListenersAndOnceMeansOnce) {
    main.Bind<AnswerSignal>().ToSingleton();
    commands.Bind<PaidSignal>().To<AskCommand, DiaryCommand>().Once();
    Injected<PaidSignal> paid = main.GetInstance<PaidSignal>();
    paid->AddOnce([&](int, const std::string&) { diary.entries.push_back("once"); });
    paid->AddListener([&](int, const std::string&) { diary.entries.push_back("listener"); });
    paid->Dispatch(1, "pin");
    paid->Dispatch(2, "pin");
    EXPECT_THAT(diary.entries, ElementsAre("listener", "once", "pin for 1", "listener"));
    EXPECT_FALSE(game.IsBound<PaidSignal>());
}

struct DiaryView : View {
    void Inject(Injector& inject) override { inject(diary); }
    void PostConstruct() override { diary->entries.push_back("constructed"); }
    Injected<Diary> diary;
};

TEST_F(Injection, AHiddenViewIsFilledAtLoadAndRegistersWhenItWakes) {
    Types().AddComponent<DiaryView>();
    Ref<GameObject> original = DefineTemplate("Hidden", R"({"active": false, "DiaryView": {}})");
    Ref<DiaryView> view = Instantiate(original->GetComponent<DiaryView>(), {.parent = gameHost->transform()});
    EXPECT_TRUE(view->diary);
    EXPECT_THAT(diary.entries, IsEmpty());

    view->gameObject().SetActive(true);
    EXPECT_EQ(view->context(), gameHost->context());
    Ref<DiaryView> loose = Spawn<DiaryView>();
    EXPECT_FALSE(loose->registeredWithContext());
    Step();
    EXPECT_EQ(loose->context(), mainHost->context());
    EXPECT_THAT(diary.entries, ElementsAre("constructed", "constructed"));
}

}  // namespace
}  // namespace glitzway::engine
