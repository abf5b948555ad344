/*
 * Runs the client's request classes against a devserver in the same process, over loopback HTTP,
 * from start-up and login to patch downloads. The main fixture starts the server, points the
 * client's network setting at it and offers Request, which steps the engine until the callback has
 * come. A derived fixture adds a scratch folder with a patch file; its tests write a chain file
 * there, start a second server on that folder and talk to it through a plain HttpClient. Login
 * state lives in static members of WWWManager and in the manager's command parameters, so a login
 * affects the requests after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "devserver/ServerSettingsHandler.h"
#include "engine/base/Log.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeSettings.h"

using nlohmann::ordered_json;

namespace {

using Game::WWWError;
using Game::WWWManager;

// The client's request layer against the in-process devserver, over real loopback HTTP.
class DevServerTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    DevServerTest() : server(Options()) {
        started = server.Start();
        auto setting = std::make_shared<Game::NetworkSetting>();
        // Read after Start, since the address is that of the running server; the client's requests
        // go wherever this setting points.
        setting->IP = server.Address();
        gc_test::UseSetting<Game::NetworkSetting>(setting);
    }
    ~DevServerTest() override { server.Stop(); }
    static devserver::DevServerOptions Options() {
        devserver::DevServerOptions options;
        // These versions make up the patch list when no usable chain file is given.
        options.patchVersions = {"1.0.3"};
        options.resourcesFolder = "/nonexistent"; // no short-key table: field names on the wire
        return options;
    }

    struct Outcome {
        // Stays false if no callback came in time, which tells a timeout apart from a callback
        // that brought neither error nor reply.
        bool called = false;
        std::shared_ptr<WWWError> error;
        std::shared_ptr<ordered_json> reply;
    };
    Outcome Request(const std::string& route, ordered_json data) {
        // Shared with the callback, because a request that outlasts the deadline may still be
        // answered after this method has returned; a plain local would be gone by then.
        auto outcome = std::make_shared<Outcome>();
        manager.Request(route, std::move(data),
                        [outcome](std::shared_ptr<WWWError> e, std::shared_ptr<ordered_json> r) {
                            outcome->called = true;
                            outcome->error = std::move(e);
                            outcome->reply = std::move(r);
                        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!outcome->called && std::chrono::steady_clock::now() < deadline) {
            // The callback is waited for by stepping the engine, so blocking here without Step
            // could leave it waiting until the deadline. The short sleep gives the server's side
            // time to work.
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *outcome;
    }
    // Logs in as the given account id (empty: a new account) and keeps the account members, as the account
    // model does after a login reply.
    ordered_json Login(const std::string& aid) {
        Outcome login = Request(
            "AccountHandler.Login",
            ordered_json{
                {"AID", aid}, {"DBID", "1"}, {"Token", "tok-secret"}, {"NSession", 1}, {"Platform", "Android"}});
        EXPECT_TRUE(login.called);
        // Without a reply the result is a null JSON value, which a caller can recognise with
        // is_object.
        if (!login.reply) return {};
        // Only the ids are copied here. The session needs no copy: WWWManager::Session already
        // holds the reply's SessionID after a login.
        manager.CommandParameter()["AID"] = (*login.reply)["AID"];
        manager.CommandParameter()["DBID"] = (*login.reply)["DBID"];
        return *login.reply;
    }

    devserver::DevServer server;
    bool started = false;
    Game::HttpManager manager;
};

TEST_F(DevServerTest, AnswersTheStartUpRoadOfANewAccount) {
    ASSERT_TRUE(started);
    // The bulletin and the patch list are asked for before any login, as they must be available
    // without an account.
    Outcome bulletin = Request("AccountHandler.LoginBulletin", ordered_json::object());
    ASSERT_NE(bulletin.reply, nullptr);
    EXPECT_FALSE((*bulletin.reply)["Title"].get<std::string>().empty());
    EXPECT_EQ((*bulletin.reply)["IsTestServer"], 1);

    Outcome patches = Request("ServerSettingsHandler.GamePatchList", ordered_json{{"Platform", "Android"}});
    ASSERT_NE(patches.reply, nullptr);
    // Options names one patch version, so the list has one record.
    ASSERT_EQ((*patches.reply)["List"].size(), 1u);
    EXPECT_EQ((*patches.reply)["List"][0]["Version"], "1.0.3");
    EXPECT_EQ((*patches.reply)["List"][0]["NeedReInstall"], 0);

    ordered_json account = Login("");
    ASSERT_TRUE(account.is_object());
    const std::string aid = account["AID"];
    // An empty account id has to create an account, not fall back on the seeded one.
    EXPECT_NE(aid, devserver::DevStore::KnownAccountID);
    EXPECT_EQ(account["Info"]["_id"], aid);
    EXPECT_EQ(account["Info"]["Name"], "");
    EXPECT_EQ(account["UtcOffset"], "8");
    EXPECT_EQ(WWWManager::Session, account["SessionID"].get<std::string>());
    EXPECT_FALSE(WWWManager::ServerUtcTimestamp.empty());

    // One body serves all four routes. The last route has no handler, yet it must be answered like
    // the others, with an object and no error.
    for (const char* route : {"AccountHandler.LoginLog", "AccountHandler.DeviceInfo", "AccountHandler.DataAnalysis",
                              "NoSuchHandler.Anything"}) {
        Outcome o = Request(route, ordered_json{{"DeviceID", "dev-1"}, {"LoginStep", "Logined"}, {"AddPlayTime", 60}});
        EXPECT_EQ(o.error, nullptr) << route << ": " << (o.error ? o.error->ToString() : "");
        ASSERT_NE(o.reply, nullptr) << route;
        EXPECT_TRUE(o.reply->contains("Utc")) << route;
    }
}

TEST_F(DevServerTest, LogsTheKnownAccountInAndRefusesAStaleSession) {
    ASSERT_TRUE(started);
    ordered_json account = Login(devserver::DevStore::KnownAccountID);
    EXPECT_EQ(account["Info"]["Name"], devserver::DevStore::KnownAccountName);

    bool sessionError = false;
    gc_test::UseSessionErrorHandler([&] { sessionError = true; });
    // Replaces the valid session that the login has just stored, so the next request carries one
    // the server does not know.
    WWWManager::Session = "stale";
    bool called = false;
    // Sent through the manager directly: Request would wait its full ten seconds for a callback
    // that is not supposed to come.
    manager.Request("AccountHandler.DataAnalysis", ordered_json::object(), [&](auto, auto) { called = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!sessionError && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(sessionError);
    // A few more frames give a wrongly delivered callback the chance to show up before the check.
    Step(3);
    EXPECT_FALSE(called);
}

TEST_F(DevServerTest, LogsEachRequestWithItsSecretsMasked) {
    ASSERT_TRUE(started);
    // Has to exist before the login, so that the lines logged for the token are captured as well.
    eng::log::Capture capture;
    Login("");
    Request("AccountHandler.LoginLog", ordered_json{{"DeviceID", "device-secret"}, {"LoginStep", "OpenApp"}});
    EXPECT_TRUE(capture.Contains(eng::log::Level::Info, "devserver: AccountHandler.LoginLog"));
    // Looks through all captured entries, not just those of the devserver. The last check needs a
    // login that worked: an empty Session would be found at position 0 of any message and fail the
    // test.
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("tok-secret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("device-secret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(WWWManager::Session), std::string::npos) << entry.message;
    }
}

TEST_F(DevServerTest, SpeaksToThePlainClientAndRefusesAPortInUse) {
    ASSERT_TRUE(started);
    Game::HttpClient client(server.Address());
    std::shared_ptr<ordered_json> reply;
    // The callback has run by the time request returns, so reply can be checked at once, without
    // stepping the engine.
    client.request("AccountHandler.Login", ordered_json{{"AID", ""}, {"NSession", 1}},
                   [&](std::shared_ptr<WWWError>, std::shared_ptr<ordered_json> r) { reply = std::move(r); });
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(client.Session, (*reply)["SessionID"].get<std::string>());

    devserver::DevServerOptions options = Options();
    // The fixture's server is still listening on this port, so Start has to report failure by its
    // result.
    options.port = server.Port();
    devserver::DevServer second(options);
    EXPECT_FALSE(second.Start());
}

TEST_F(DevServerTest, StopsAtOnceAfterAStartWithoutRequests) {
    // Stopping before the listen loop had begun used to be missed by the loop, and Stop waited for ever; a few
    // rounds make the race likely to show if it came back.
    for (int round = 0; round < 20; ++round) {
        devserver::DevServer quick(Options());
        ASSERT_TRUE(quick.Start());
        quick.Stop();
        EXPECT_FALSE(quick.Running());
    }
}

TEST_F(DevServerTest, AnswersARequestNestedTooDeeplyWithAnErrorAndKeepsServing) {
    // 10 KB of nested arrays overflowed the server's stack while the envelope was parsed, and with it took down
    // the client that embeds the server.
    ASSERT_TRUE(started);
    // Built as text and posted as it is, so the client side never has to hold or write out a JSON
    // value nested 10000 levels deep. The two closing braces end the data object and the envelope.
    const std::string deep = R"({"route": "AccountHandler.Login", "data": {"x": )" + std::string(10000, '[') +
                             std::string(10000, ']') + "}}";
    eng::log::Capture capture;
    Game::HttpClient client(server.Address());
    auto answer =
        client.Post("http://" + server.Address() + devserver::DevServer::EndpointPath, deep, "application/json");
    // The exchange itself succeeds; the refusal is the body of an ordinary answer, as with other
    // request errors.
    ASSERT_TRUE(answer.Ok()) << answer.error;
    EXPECT_EQ(answer.body.rfind("RequestError_", 0), 0u) << answer.body;
    EXPECT_NE(answer.body.find("deeper than 100 levels"), std::string::npos) << answer.body;
    EXPECT_TRUE(capture.Contains(eng::log::Level::Warning, "nested deeper than 100 levels"));

    // A normal request afterwards shows that the same server is still answering.
    const Outcome after = Request("AccountHandler.LoginBulletin", ordered_json::object());
    EXPECT_TRUE(after.called);
    EXPECT_NE(after.reply, nullptr);
}

// A devserver with a patch folder: a chain file and one patch file of binary bytes in a scratch folder.
class DevServerPatchTest : public DevServerTest {
protected:
    DevServerPatchTest() {
        // Clears what an interrupted earlier run may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Appended in place: g++ 12 at -O2 warns falsely about the moved temporaries of a concatenation.
        zipBytes.assign("PK\x03\x04\0\xff", 6);
        zipBytes.append(70000, 'z');
        zipBytes.append("\0end", 4);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a server is asked for it.
        std::ofstream(folder / "demo-1.0.2.zip", std::ios::binary) << zipBytes;
    }
    ~DevServerPatchTest() override { std::filesystem::remove_all(folder); }
    // The tests that use it call it before they start their server.
    void WriteChain(const std::string& text) { std::ofstream(folder / "chain.json", std::ios::binary) << text; }
    devserver::DevServerOptions PatchOptions() const {
        // Keeps the plain version list from Options, which is what a broken chain file falls back
        // to.
        devserver::DevServerOptions options = Options();
        options.patchFolder = folder.string();
        options.patchChainFile = (folder / "chain.json").string();
        return options;
    }
    ordered_json PatchList(devserver::DevServer& patches) {
        Game::HttpClient client(patches.Address());
        std::shared_ptr<ordered_json> reply;
        client.request("ServerSettingsHandler.GamePatchList", ordered_json{{"Platform", "Android"}},
                       [&](std::shared_ptr<WWWError>, std::shared_ptr<ordered_json> r) { reply = std::move(r); });
        // Without a reply this is a null value of size 0, so the callers' size checks fail
        // cleanly.
        return reply ? (*reply)["List"] : ordered_json();
    }

    static std::filesystem::path ScratchFolder() {
        // Naming the folder after the running test keeps tests apart when they run side by side.
        // Parameterised names contain a slash, as in "AnswersNotFound/Hidden", which would
        // otherwise make a subfolder, so it becomes an underscore.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return std::filesystem::temp_directory_path() / ("devserver-patches-" + name);
    }

    // Initialised before the constructor body, which already creates and fills the folder.
    std::filesystem::path folder = ScratchFolder();
    std::string zipBytes;
};

TEST_F(DevServerPatchTest, ListsTheChainOnItsOwnAddressAndServesThePatchBytes) {
    WriteChain(R"({"List": [{"Version": "1.0.1", "NextVersion": "1.0.2", "DiffPatchFileName": ""},
                            {"Version": "1.0.2", "NextVersion": "", "DiffPatchFileName": "demo-1.0.2.zip"}]})");
    devserver::DevServer patches(PatchOptions());
    ASSERT_TRUE(patches.Start());

    const ordered_json list = PatchList(patches);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["Version"], "1.0.1");
    EXPECT_EQ(list[0]["NextVersion"], "1.0.2");
    EXPECT_EQ(list[1]["Version"], "1.0.2");
    EXPECT_EQ(list[1]["NextVersion"], "");
    EXPECT_EQ(list[1]["DiffPatchFileName"], "demo-1.0.2.zip");
    // The records in the chain file name no address; the server fills in its own.
    for (const auto& record : list)
        EXPECT_EQ(record["PatchRedirects"], patches.Address());

    // Where the client fetches it after the redirect: "<PatchRedirects>/GamePatch/android/<file>".
    Game::HttpClient client(patches.Address());
    const std::string url = "http://" + patches.Address() + devserver::ServerSettingsHandler::PatchFilesPath;
    auto whole = client.Get(url + "demo-1.0.2.zip");
    ASSERT_TRUE(whole.Ok()) << whole.error;
    EXPECT_EQ(whole.body, zipBytes);
    // The second argument is the offset to resume from. Of the 70010 bytes, the last 10 remain:
    // six letters and the four-byte tail, zero byte included. Status 206 marks the answer as a
    // part of the file.
    auto rest = client.Get(url + "demo-1.0.2.zip", 70000);
    EXPECT_EQ(rest.status, 206);
    EXPECT_EQ(rest.body, zipBytes.substr(70000));
    EXPECT_EQ(client.Get(url + "demo-9.9.9.zip").status, 404);
}

struct RefusedNameCase {
    const char* name;
    // Percent sequences are written out here and go to the server undecoded; %00 stands for a zero
    // byte in the name.
    const char* path; // after the patch path, as sent
};

class DevServerRefusedPatchNameTest : public DevServerPatchTest,
                                      public ::testing::WithParamInterface<RefusedNameCase> {};

TEST_P(DevServerRefusedPatchNameTest, AnswersNotFound) {
    // Beside the patch folder lies a file that must never be served, and in the folder a link to it.
    const std::filesystem::path secret = folder.parent_path() / (folder.filename().string() + "-secret.txt");
    std::ofstream(secret) << "not a patch";
    std::filesystem::create_symlink(secret, folder / "linked.zip");
    // A folder with a patch-like name, to show that the ending alone is not enough for a file to
    // be served.
    std::filesystem::create_directories(folder / "sub.zip");
    std::ofstream(folder / ".hidden.zip") << "hidden";
    WriteChain(R"({"List": [{"Version": "1.0.2", "NextVersion": "", "DiffPatchFileName": "demo-1.0.2.zip"}]})");
    devserver::DevServer patches(PatchOptions());
    ASSERT_TRUE(patches.Start());

    Game::HttpClient client(patches.Address());
    const std::string url = "http://" + patches.Address() + devserver::ServerSettingsHandler::PatchFilesPath;
    const auto answer = client.Get(url + GetParam().path);
    EXPECT_EQ(answer.status, 404) << answer.body;
    // Looks at the body too, so that a 404 carrying the file's text would not pass.
    EXPECT_EQ(answer.body.find("not a patch"), std::string::npos);
    // HEAD has to agree with GET, or it would reveal that the name exists.
    EXPECT_EQ(client.Head(url + GetParam().path).status, 404);
    EXPECT_EQ(client.Get(url + "demo-1.0.2.zip").body, zipBytes); // the folder's own file is still served
    // It lies beside the scratch folder, so the fixture's clean-up does not reach it.
    std::filesystem::remove(secret);
}

// In NulCutsTheName, a name cut at the zero byte would become demo-1.0.2.zip, a file that exists;
// the 404 shows that the whole name is judged.
INSTANTIATE_TEST_SUITE_P(Names, DevServerRefusedPatchNameTest,
                         ::testing::Values(RefusedNameCase{"LinkToAFileOutside", "linked.zip"},
                                           RefusedNameCase{"NulCutsTheName", "demo-1.0.2.zip%00.txt"},
                                           RefusedNameCase{"EncodedNulAlone", "demo-1.0.2.zip%00"},
                                           RefusedNameCase{"EncodedSlash", "..%2F"
                                                                           "devserver-patches-secret.txt"},
                                           RefusedNameCase{"Hidden", ".hidden.zip"},
                                           RefusedNameCase{"Folder", "sub.zip"}),
                         [](const auto& c) { return std::string(c.param.name); });

// A broken chain file leaves the server running with the plain list of no patches.
class DevServerBadChainTest : public DevServerPatchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DevServerBadChainTest, FallsBackToTheListWithoutPatches) {
    // A parameter starting with a dash stands for no chain file at all, so nothing is written.
    if (GetParam()[0] != '-') WriteChain(GetParam());
    devserver::DevServer patches(PatchOptions());
    ASSERT_TRUE(patches.Start());
    const ordered_json list = PatchList(patches);
    // One bad record discards the whole chain: with a good-looking 1.0.1 followed by the number 7,
    // the list holds just the configured 1.0.3.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["Version"], "1.0.3");
    EXPECT_EQ(list[0]["DiffPatchFileName"], "");
    // With no patch to fetch, the record names no address either, unlike the records of a good
    // chain.
    EXPECT_EQ(list[0]["PatchRedirects"], "");
}

// The cases are a missing file, text that is not JSON, a list at the top, an empty List, an entry
// that is no object and a Version given as a number.
INSTANTIATE_TEST_SUITE_P(Chains, DevServerBadChainTest,
                         ::testing::Values("-missing", "{not json", "[1, 2]", R"({"List": []})",
                                           R"({"List": [{"Version": "1.0.1"}, 7]})",
                                           R"({"List": [{"Version": 101, "NextVersion": ""}]})"));

} // namespace
