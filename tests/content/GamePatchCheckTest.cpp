/*
 * Checks how the client chooses between its built-in version and a downloaded patch, and how the
 * start's check step acts on the server's patch list. The choice is covered by a table of plain
 * calls to ChooseVersion. The step tests run LoadInitServerSetting as a coroutine on a bare
 * control, with the list request and the fatal box replaced by recorders: a test fills the
 * replies, runs the step for a bounded time, then reads what was asked, shown and changed. The
 * current list, patch address and data folder are process-wide, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/GamePatchCheck.h"
#include "content/GamePatchControl.h"
#include "content/GamePatchList.h"
#include "content/PatchCheckLinks.h"
#include "core/ClientServices.h"
#include "core/PatchSteps.h"
#include "core/StartupClient.h"
#include "core/StartupFixture.h"
#include "engine/assets/Resources.h"
#include "engine/device/FakeApplication.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"
#include "support/LoopbackFileServer.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;
using Game::GamePatchCheck;
using Game::GamePatchControl;
using Game::GamePatchList;
using gc_test::LoopbackFileServer;
using nlohmann::ordered_json;

std::shared_ptr<GamePatchList> ListOf(const char* json) {
    return Game::JsonSerializer::Deserialize<GamePatchList>(ordered_json::parse(json));
}

// ---- the version choice ----

struct ChoiceCase {
    const char* name;
    const char* builtIn;
    const char* patch;
    bool resetOnBuiltIn; // the list's record of the built-in version has PatchReset
    bool deleteOldFile;
    const char* expected;
    // Expected deletePatchFolder. In the table it is true only where the built-in version is
    // numerically newer, its record has the reset flag and deleteOldFile is on.
    bool deletes;
};

class ChooseVersionTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseVersionTest, ComparesTheLastFieldsAsNumbers) {
    const auto& c = GetParam();
    GamePatchList list;
    auto record = std::make_shared<Game::GamePatchInfo>();
    record->Version = c.builtIn;
    record->PatchReset = c.resetOnBuiltIn;
    list.List.push_back(record);
    const auto choice = GamePatchCheck::ChooseVersion(c.builtIn, c.patch, &list, c.deleteOldFile);
    EXPECT_EQ(choice.version, c.expected);
    EXPECT_EQ(choice.deletePatchFolder, c.deletes);
}

// A text comparison would put 10 before 9; as numbers 10 is greater, so 1.0.10 beats 1.0.9. Equal
// last fields go to the patch: 2.0.5 against 1.0.5 compares 5 with 5 and runs 1.0.5, whatever the
// leading fields say. A last field that is not a number on either side, as in 1.0.4b or 1.0.x,
// leaves the built-in version running and deletes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseVersionTest,
    ::testing::Values(ChoiceCase{"NoPatchRunsTheBuiltIn", "1.0.5", "", true, true, "1.0.5", false},
                      ChoiceCase{"TenBeatsNineAsNumbers", "1.0.10", "1.0.9", false, true, "1.0.10", false},
                      ChoiceCase{"ResetDeletesInTheCheckStep", "1.0.10", "1.0.9", true, true, "1.0.10", true},
                      ChoiceCase{"ResetKeepsWithoutDeleteOldFile", "1.0.10", "1.0.9", true, false, "1.0.10", false},
                      ChoiceCase{"EqualFieldsRunThePatch", "1.0.7", "1.1.7", true, true, "1.1.7", false},
                      ChoiceCase{"OnlyTheLastFieldCounts", "2.0.5", "1.0.5", true, true, "1.0.5", false},
                      ChoiceCase{"NewerPatchRunsThePatch", "1.0.3", "1.0.4", true, true, "1.0.4", false},
                      ChoiceCase{"NonNumericPatchFieldRunsTheBuiltIn", "1.0.3", "1.0.4b", true, true, "1.0.3", false},
                      ChoiceCase{"NonNumericBuiltInFieldDeletesNothing", "1.0.x", "1.0.2", true, true, "1.0.x", false}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- the check step on a client object ----

class GamePatchCheckTest : public core_test::StartupTest {
protected:
    // The list each game-server address answers, and a fatal box the player answers with OK, both recorded.
    class PatchCheckTestLinks final : public Game::PatchCheckLinks {
    public:
        explicit PatchCheckTestLinks(GamePatchCheckTest& test) : test_(test) {}
        // Reads the address at the moment of the call, so a redirect that has already changed the
        // setting shows up as the next entry in `asked`. The callback runs before this returns,
        // with null for an address missing from `lists`; that is how a test plays a failed
        // request.
        void RequestList(Game::StartupClient&, std::function<void(std::shared_ptr<GamePatchList>)> callback) override {
            const std::string address = Game::NetworkSetting::Instance().IP;
            test_.asked.push_back(address);
            auto it = test_.lists.find(address);
            callback(it == test_.lists.end() ? nullptr : ListOf(it->second.c_str()));
        }
        // Answers inside the call, so the action bound to OK, such as a quit or opening the store,
        // has run by the time the step gets its result.
        bool ShowFatalBox(const std::string& key, std::function<void()> onOk) override {
            test_.boxes.push_back(key);
            onOk(); // the player presses OK
            return true;
        }

    private:
        GamePatchCheckTest& test_;
    };

    GamePatchCheckTest() {
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetApplication(application);
        data = streaming.parent_path() / (streaming.filename().string() + "_data");
        fs::remove_all(data);
        eng::Folders::SetPersistentData(data.string());
        eng::Resources::AddText("Version", "1.0.1\n");
        GamePatchList::SetCurrent(nullptr);
        GamePatchControl::SetGamePatchURL("");
        GamePatchCheck::Install(Game::ClientServices::Current());
        // Set after Install, so the recording links are the ones in place when the step asks for
        // them.
        Game::ClientServices::Current().Set<Game::PatchCheckLinks>(std::make_shared<PatchCheckTestLinks>(*this));
        control = MakeBareControl();
    }
    ~GamePatchCheckTest() override {
        GamePatchList::SetCurrent(nullptr);
        GamePatchControl::SetGamePatchURL("");
        eng::Resources::RemoveMemoryAsset("Version");
        eng::Folders::SetPersistentData("");
        fs::remove_all(data);
    }

    // Runs the step for a while; true when it finished.
    bool RunStep() {
        // Shared, because a step stopped behind a box stays suspended after RunStep returns, and
        // its coroutine still holds the flag.
        auto finished = std::make_shared<bool>(false);
        control->StartCoroutine(Wrap(*control, finished));
        // Thirty frames of one second each. A step that waits for good leaves the flag false
        // instead of hanging the test.
        Step(30, 1.0f);
        return *finished;
    }
    // A static function with parameters, since a coroutine copies its parameters into its own
    // frame: the copied pointer keeps the flag alive across suspensions. The control is only a
    // reference and has to outlive the routine. The flag is set after the inner routine has ended,
    // not when it first yields.
    static eng::Routine Wrap(Game::GameControl& c, std::shared_ptr<bool> finished) {
        co_yield GamePatchCheck::LoadInitServerSetting(c);
        *finished = true;
    }

    std::shared_ptr<eng::device::FakeApplication> application;
    fs::path data;
    Game::GameControl* control = nullptr;
    std::map<std::string, std::string> lists; // game-server address to its list reply
    std::vector<std::string> asked;
    std::vector<std::string> boxes;
};

TEST_F(GamePatchCheckTest, ASupportedVersionGoesOnWithTheListStored) {
    lists["127.0.0.1:8088"] = R"({"List": [{"Version": "1.0.1"}]})";
    EXPECT_TRUE(RunStep());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(control->Version, "1.0.1");
    EXPECT_EQ(control->AccountManager->Version, "1.0.1");
    EXPECT_EQ(control->InitLoadProgress, 0.14f);
    ASSERT_TRUE(GamePatchList::Current());
    EXPECT_EQ(application->quitRequestCount(), 0);
}

// `lists` stays empty, so the request yields null. Pressing OK asks the application to quit but
// does not release the step, which is why RunStep gives false although the box was answered.
TEST_F(GamePatchCheckTest, AMissingListStopsBehindABoxWhoseOkQuits) {
    EXPECT_FALSE(RunStep());
    EXPECT_EQ(boxes, std::vector<std::string>{"UI_GamePatch_PatchListNotFound"});
    EXPECT_EQ(application->quitRequestCount(), 1);
    EXPECT_EQ(control->InitLoadProgress, 0.14f);
}

struct ReinstallCase {
    const char* name;
    const char* list;
    const char* storeURL;
    std::vector<std::string> opened;
};

class GamePatchReinstallTest : public GamePatchCheckTest, public ::testing::WithParamInterface<ReinstallCase> {};

TEST_P(GamePatchReinstallTest, StopsBehindTheReinstallBoxThatOpensTheStoreWhenSet) {
    lists["127.0.0.1:8088"] = GetParam().list;
    Game::MiscSetting::Instance().NalvexStoreURL = GetParam().storeURL;
    EXPECT_FALSE(RunStep());
    EXPECT_EQ(boxes, std::vector<std::string>{"UI_GamePatch_Reinstall"});
    EXPECT_EQ(application->openedUrls(), GetParam().opened);
    EXPECT_EQ(application->quitRequestCount(), 1);
}

// Records are matched by exact text: 1.0.01 does not stand for 1.0.1 although the numbers are
// equal, so the first case finds no record. The second finds its record, but the reinstall flag
// stops it.
INSTANTIATE_TEST_SUITE_P(Cases, GamePatchReinstallTest,
                         ::testing::Values(ReinstallCase{"NoRecordForTheVersion",
                                                         R"({"List": [{"Version": "1.0.01"}, {"Version": "1.0.2"}]})",
                                                         "",
                                                         {}},
                                           ReinstallCase{"NeedReInstall",
                                                         R"({"List": [{"Version": "1.0.1", "NeedReInstall": 1}]})",
                                                         "https://store.example/game",
                                                         {"https://store.example/game"}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(GamePatchCheckTest, RedirectsThePatchAddressThenFetchesTheListFromTheNewServer) {
    // The patch address cdn:81 becomes cdn:81/GamePatch/android/. The second server's record names
    // no patch redirect, so the address taken from the first one has to survive the second fetch.
    lists["127.0.0.1:8088"] =
        R"({"List": [{"Version": "1.0.1", "PatchRedirects": "cdn:81", "IPRedirects": "10.0.0.2:80", "NeedReInstall": 1}]})";
    lists["10.0.0.2:80"] = R"({"List": [{"Version": "1.0.1"}]})";
    EXPECT_TRUE(RunStep()); // the reinstall flag of the old server's record loses to its redirect
    EXPECT_EQ(asked, (std::vector<std::string>{"127.0.0.1:8088", "10.0.0.2:80"}));
    EXPECT_EQ(Game::NetworkSetting::Instance().IP, "10.0.0.2:80");
    EXPECT_EQ(GamePatchControl::GamePatchURL(), "cdn:81/GamePatch/android/");
    EXPECT_EQ(Game::ClientServices::Current().Get<Game::PatchSteps>().PatchURL(), "cdn:81/GamePatch/android/");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GamePatchCheckTest, IgnoresARedirectToTheCurrentServer) {
    lists["127.0.0.1:8088"] = R"({"List": [{"Version": "1.0.1", "IPRedirects": "127.0.0.1:8088"}]})";
    EXPECT_TRUE(RunStep());
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(GamePatchCheckTest, FollowsAtMostThreeRedirectsPerStart) {
    const std::vector<std::string> servers = {"127.0.0.1:8088", "s1:1", "s2:1", "s3:1", "s4:1"};
    // Each server but the last points to the next one. Three redirects make four requests, ending
    // at s3:1; its redirect to s4:1 is passed over and the step finishes with the list it has.
    // s4:1 has a valid reply, so a fourth redirect would show in `asked`.
    for (std::size_t i = 0; i + 1 < servers.size(); ++i)
        lists[servers[i]] = R"({"List": [{"Version": "1.0.1", "IPRedirects": ")" + servers[i + 1] + R"("}]})";
    lists["s4:1"] = R"({"List": [{"Version": "1.0.1"}]})";
    EXPECT_TRUE(RunStep());
    EXPECT_EQ(asked, (std::vector<std::string>{"127.0.0.1:8088", "s1:1", "s2:1", "s3:1"}));
    EXPECT_EQ(Game::NetworkSetting::Instance().IP, "s3:1");
}

TEST_F(GamePatchCheckTest, ANewerBuiltInWithPatchResetClearsThePatchFolder) {
    // Replaces the 1.0.1 text of the fixture. With 1.0.9 as the patch, the last fields are 10 and
    // 9, so the built-in version wins and its reset flag applies.
    eng::Resources::AddText("Version", "1.0.10");
    GamePatchControl::SetPatchVersion("1.0.9");
    fs::create_directories(data / "assetbundle");
    std::ofstream(data / "assetbundle" / "old.pkg") << "old";
    lists["127.0.0.1:8088"] = R"({"List": [{"Version": "1.0.10", "PatchReset": 1}]})";
    EXPECT_TRUE(RunStep());
    EXPECT_EQ(control->Version, "1.0.10");
    EXPECT_FALSE(fs::exists(data / "assetbundle"));
    // The stored version must go with the folder; left at 1.0.9, it would name a patch whose files
    // are gone.
    EXPECT_EQ(GamePatchControl::PatchVersion(), "");

    // The download's own version choice never deletes.
    GamePatchControl::SetPatchVersion("1.0.9");
    fs::create_directories(data / "assetbundle");
    control->ResetVersion(false);
    EXPECT_TRUE(fs::exists(data / "assetbundle"));
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.9");
}

TEST_F(GamePatchCheckTest, RequestsNothingOutsideAssetPackageMode) {
    device->platformKind = eng::device::Platform::Editor;
    EXPECT_TRUE(RunStep());
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(GamePatchList::Current());
}

// ---- the request through the request layer, against a loopback server ----

TEST(GamePatchListRequestTest, SendsThePlatformAndMapsTheReplyOrGivesNoneForAnError) {
    LoopbackFileServer server;
    Game::AccountManager account;
    account.HttpManager->HttpClient = std::make_shared<Game::HttpClient>(server.Address());
    server.SetPostReply(R"({"List": [{"Version": "1.0.1", "NextVersion": "1.0.2", "DiffPatchFileName": ""}]})");
    std::shared_ptr<GamePatchList> received;
    int calls = 0;
    GamePatchCheck::RequestGamePatchList(*account.HttpManager, [&](std::shared_ptr<GamePatchList> list) {
        ++calls;
        received = std::move(list);
    });
    // No frame is stepped in this test: the callback has run by the time the request call returns.
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(received);
    ASSERT_EQ(received->List.size(), 1u);
    EXPECT_EQ(received->List[0]->NextVersion, "1.0.2");
    const auto sent = ordered_json::parse(server.Requests().back().body);
    EXPECT_EQ(sent["route"], "ServerSettingsHandler.GamePatchList");
    EXPECT_EQ(sent["data"]["Platform"], "Android");

    // An error text instead of a list still reaches the callback, with null. `received` holds the
    // first list until then, so the final check proves that it was overwritten.
    server.SetPostReply("PatchError_no list today");
    GamePatchCheck::RequestGamePatchList(*account.HttpManager, [&](std::shared_ptr<GamePatchList> list) {
        ++calls;
        received = std::move(list);
    });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(received);
}

} // namespace
} // namespace content_test
