#include <filesystem>

#include <zip.h>

#include "engine/base/files.h"
#include "engine/resources/asset.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/stage_test.h"
#include "support/scripted_server.h"

namespace glitzway::tests {
namespace {

using namespace presentation;

constexpr char kCatalog[] = R"([{"assetbundle_set": [
    {"path": "packs/../a b?", "asset_set": [{"path": "Greeting", "name": "../../hello"}]}]}])";

class Assets : public StageTest {
protected:
    Assets() {
        auto builtIn = std::make_shared<engine::TextAsset>();
        builtIn->text = "built in";
        engine::Resources::Add(typeid(engine::TextAsset), "Greeting", builtIn);
    }

    /// A new manager, with nothing in memory, that has asked the server for its catalog.
    void StartManager(int port, float catalogTimeout = 5) {
        manager = engine::GameObject::Create("Assets")->AddComponent<AssetManager>();
        manager->assetServerAddress.port = manager->bundleServerAddress.port = port;
        manager->catalogTimeout = catalogTimeout;
        manager->GetInitializer(core::GameApplication::Existing()->serviceResolver())->Start();
    }
    void StartManager() {
        server.Answer(200, kCatalog);
        StartManager(server.port());
    }

    std::string LoadGreeting() {
        ResourceTask task = manager->LoadResource<engine::TextAsset>("Greeting");
        task->Start();
        driver().WaitUntil([&] { return core::IsDone(task->State()); }, "the greeting", 600);
        auto text = task->Result().As<engine::TextAsset>();
        return text ? text->text : "nothing";
    }

    BundlePtr Download(const std::string& name, int version) {
        BundlePtr bundle;
        engine::CoroutineHandle download = manager->GetBundle(
            name, [&](BundlePtr got) { bundle = got; }, version);
        driver().WaitUntil([&] { return download->isDone(); }, name, 600);
        return bundle;
    }

    static std::string Zip(const char* entry, std::string_view bytes) {
        TempFolder folder;
        zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
        zip_file_add(archive, entry, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_close(archive);
        return engine::ReadFile(folder / "a.zip").value();
    }

    ScriptedServer server;
    engine::Ref<AssetManager> manager;
};

TEST_F(Assets, AreBuiltInInTheShippedGame) {
    EXPECT_FALSE(KernelAssetManager().As<AssetManager>());
    int answers = 0;
    KernelAssetManager()->LoadResources({"Greeting", "Missing"}, [&](LoadedResources loaded) {
        ++answers;
        EXPECT_TRUE(loaded["Greeting"]);
        EXPECT_FALSE(loaded["Missing"]);
    });
    Step(5);
    EXPECT_EQ(answers, 1);
}

TEST_F(Assets, ComeFromTheCatalogsBundleAndLaterFromTheDisk) {
    StartManager();
    server.Answer(200, Zip("../../hello.txt", "downloaded"));
    EXPECT_EQ(LoadGreeting(), "downloaded");
    StartManager();
    EXPECT_EQ(LoadGreeting(), "downloaded");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].target, "/api/assetcatalogs");
    EXPECT_THAT(requests[1].target, ::testing::MatchesRegex(".*/a%20b%3[Ff]\\.bundle"));
    std::vector<std::string> cached;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder / "bundles"))
        cached.push_back(file.path().filename());
    EXPECT_THAT(cached, ::testing::ElementsAre(::testing::MatchesRegex("[0-9a-f]+-0\\.zip")));
}

TEST_F(Assets, AreDownloadedAgainForAnotherVersion) {
    StartManager();
    driver().WaitUntil([&] { return manager->CatalogReady(); }, "the catalog");
    server.Answer(200, Zip("note.txt", "one"));
    server.Answer(200, Zip("note.txt", "two"));
    for (auto [version, text] : {std::pair{1, "one"}, {2, "two"}, {2, "two"}, {1, "one"}}) {
        BundlePtr bundle = Download("notes", version);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->LoadAsset("note").As<engine::TextAsset>()->text, text);
    }
}

TEST_F(Assets, StayInMemoryUntilTheyAreTheLeastWanted) {
    StartManager();
    driver().WaitUntil([&] { return manager->CatalogReady(); }, "the catalog");
    manager->memoryCachedBundles = 1;
    for (const char* name : {"a", "b", "c"}) {
        server.Answer(200, Zip("note.txt", name));
        Download(name, 0);
        for (int i = 0; i < 100; ++i) manager->GetBundle("a", 0);
    }
    EXPECT_TRUE(manager->GetBundle("a", 0));
    EXPECT_FALSE(manager->GetBundle("b", 0));
    EXPECT_TRUE(manager->GetBundle("c", 0));
}

TEST_F(Assets, FallBackWithoutAUsableCatalog) {
    StartManager(ClosedPort());
    EXPECT_EQ(LoadGreeting(), "built in");
    for (const char* rubbish :
         {"", "<html>", "{}", "[]", "[7]", R"([{"assetbundle_set": [{"asset_set": 1}, null]}])"}) {
        server.Answer(200, rubbish);
        StartManager(server.port());
        EXPECT_EQ(LoadGreeting(), "built in") << rubbish;
    }
    server.StaySilent();
    StartManager(server.port(), 0.2f);
    EXPECT_EQ(LoadGreeting(), "built in");
}

TEST_F(Assets, FallBackWithoutAUsableBundle) {
    const std::string whole = Zip("../../hello.txt", "downloaded");
    const std::pair<int, std::string> answers[] = {
        {404, whole},
        {200, "rubbish"},
        {200, whole.substr(0, whole.size() / 2)},
        {200, Zip("other.txt", "other")},
        {200, Zip("../../hello.json", "{broken")},
        {200, Zip("../../hello.json", R"({"NoSuchComponent": {}})")},
        {200, Zip("../../hello.json", R"({"type": "NoSuchAsset"})")},
        {200, Zip("../../hello.png", "no picture")},
    };
    for (const auto& [status, body] : answers) {
        engine::BundleRequest::ClearCache();
        StartManager();
        server.Answer(status, body);
        EXPECT_EQ(LoadGreeting(), "built in") << body;
    }
    engine::BundleRequest::ClearCache();
    StartManager();
    manager->bundleTimeout = 0.2f;
    server.StaySilent();
    EXPECT_EQ(LoadGreeting(), "built in");
}

}  // namespace
}  // namespace glitzway::tests
