/*
 * Runs the client's start-up and its separate routines against fakes, then checks order, progress
 * values, addresses, bulletin and language. Tests that call GameControl::Instance() set off the
 * whole start-up, so fakes, settings and override files must be in place before that call. The
 * others take a bare control and start one routine on it by hand, which keeps the rest of start-up
 * out of the result. Routines advance when the test steps the engine, so checks on their effects
 * follow a Step or StepUntil.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "account/data/LoginBulletinData.h"
#include "content/LanguageMap.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeStartupServices.h"

using Game::GameControl;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

class GameControlTest : public core_test::StartupTest {};

// The lone co_return is what makes this a coroutine. It yields nothing, so a fake step that
// returns it finishes without waiting for anything.
eng::Routine EndNow() {
    co_return;
}

// ---- start-up order and progress ----

struct ProgressCase {
    const char* name;
    bool usePreLoad;
    // Compared as a whole list: a value set twice appears twice, and a value may be lower than the
    // one before it, as 0.14 followed by 0.13.
    std::vector<float> progress;
    std::vector<std::string> steps;
};

class StartupSequenceTest : public core_test::StartupTest, public ::testing::WithParamInterface<ProgressCase> {};

// Each fake appends its name to one shared list, so the order between different services can be
// compared in a single check.
TEST_P(StartupSequenceTest, SetsTheProgressValuesInOrderAndRunsEachStepAfterThePrevious) {
    const ProgressCase& c = GetParam();
    Game::MiscSetting::Instance().UsePreLoad = c.usePreLoad;
    // Written in both modes, so the PreLoad case proves that an existing file is ignored, not
    // merely that none was found.
    WriteAddressOverride(R"({"IP": "10.0.0.9:1"})");
    std::vector<float> progress;
    std::vector<std::string> order;
    auto listener = std::make_shared<gc_test::FakeInitLoadListener>();
    listener->onProgress = [&](float v) { progress.push_back(v); };
    // Must be registered before Instance(), or the first values, starting at 0.01, would be
    // missed.
    Game::ClientServices::Current().Set<Game::InitLoadListener>(listener);
    auto tables = gc_test::FakeStaticDataLoading::Install();
    tables->coInitStreaming = [&] {
        order.push_back("streaming");
        return EndNow();
    };
    gc_test::FakeStartupLanguages::Install()->changeImages = [&](int) { order.push_back("language"); };
    auto patches = gc_test::FakePatchSteps::Install();
    // The fake reports 0.14 itself, through the same setter start-up uses, which is why that value
    // stands in the Packaged list and not in the PreLoad one.
    patches->loadInitServerSetting = [&](Game::StartupClient& control) {
        order.push_back("patch list");
        control.SetInitLoadProgress(0.14f);
        return EndNow();
    };
    // This step ends through a callback instead of a routine. Calling done at once completes it
    // with no download; without the call start-up would not get past it.
    patches->downloadPatch = [&](Game::PatchSteps::Done done) {
        order.push_back("patches");
        done();
    };
    tables->loadAssetBundleStaticDataByAll = [&](std::function<void(float)> report) {
        order.push_back("tables");
        // Start-up maps this 0 to 1 range onto its own 0.5 to 0.95: 0 gives 0.5, 0.5 gives 0.5 +
        // 0.5 * 0.45 = 0.725, and 1 gives 0.95.
        for (float p : {0.0f, 0.5f, 1.0f})
            report(p);
        return EndNow();
    };
    auto driver = gc_test::FakeLoginDriver::Install();
    driver->coInitLogin = [&](GameControl& control) {
        order.push_back("login");
        // Set by the fake login, so the later GameReady check shows that start-up keeps what the
        // login step wrote.
        control.GameReady = true;
        return EndNow();
    };

    GameControl* control = GameControl::Instance();
    // An assertion that stops the test, because the lists below mean nothing until progress has
    // reached 1. The limit of 200 keeps a stuck step from hanging the run.
    ASSERT_TRUE(StepUntil([&] { return control->InitLoadProgress == 1.0f; }, 200));

    // Pointwise also fails on a different length, so a missing or extra progress value is caught;
    // the tolerance covers float arithmetic such as 0.725.
    EXPECT_THAT(progress, Pointwise(FloatNear(1e-5f), c.progress));
    EXPECT_EQ(order, c.steps);
    EXPECT_TRUE(control->GameReady);
    EXPECT_EQ(driver->handlerInstalls, 1);
    // The address override is read only when preloading is off.
    EXPECT_EQ(Game::NetworkSetting::Instance().IP, c.usePreLoad ? Game::NetworkSetting::DefaultAddress : "10.0.0.9:1");
}

// PreLoad goes from 0.1 straight to the tables, leaving out the patch list and patches together
// with the values from 0.11 to 0.13 and one of the two 0.5 entries. The case name becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, StartupSequenceTest,
                         ::testing::Values(ProgressCase{"Packaged",
                                                        false,
                                                        {0.01f, 0.05f, 0.1f, 0.11f, 0.12f, 0.14f, 0.13f, 0.5f, 0.5f,
                                                         0.725f, 0.95f, 0.95f, 1.0f},
                                                        {"streaming", "language", "patch list", "patches", "tables",
                                                         "login"}},
                                           ProgressCase{"PreLoad",
                                                        true,
                                                        {0.01f, 0.05f, 0.1f, 0.5f, 0.725f, 0.95f, 0.95f, 1.0f},
                                                        {"streaming", "language", "tables", "login"}}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(GameControlTest, InstanceReplacesAStrayClientObjectAndSurvivesSceneChanges) {
    engine->RegisterScene("Other", [](const std::string&) { return true; });
    GameControl* stray = MakeBareControl();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> strayObject(&stray->gameObject());

    GameControl* control = GameControl::Instance();
    EXPECT_NE(control, stray);
    EXPECT_EQ(GameControl::Instance(), control);
    EXPECT_TRUE(control->IsInit);
    EXPECT_EQ(platform->permissionObjects, 1);
    EXPECT_EQ(platform->analyticsStarts, 1);
    // ElementsAre demands exactly this one entry, so the second Instance() call must not report
    // the opening again.
    EXPECT_THAT(reportedSteps, ElementsAre(Game::AccountManager::LoginStep::OpenApp));

    // The stray object goes when the engine steps, not inside Instance(), so its Ref is checked
    // after this.
    Step();
    EXPECT_FALSE(strayObject);
    engine->LoadScene("Other");
    Step();
    EXPECT_EQ(GameControl::Existing(), control);
}

// Battle state is written first to show that not just any state sets the flag.
TEST_F(GameControlTest, WritingLoginOrLobbyStateMarksTheLobbyAsEntered) {
    GameControl* control = MakeBareControl();
    control->SetCurrentGameState(GameControl::GameState::BattleState);
    EXPECT_FALSE(control->IsLobbyEnter);
    control->SetCurrentGameState(GameControl::GameState::LoginState);
    EXPECT_TRUE(control->IsLobbyEnter);
    control->SetCurrentGameState(GameControl::GameState::NoneState);
    EXPECT_TRUE(control->IsLobbyEnter); // never cleared
}

TEST_F(GameControlTest, NamedTimerLogsItsLengthOnceAndAnUnknownKeyGivesZero) {
    GameControl* control = MakeBareControl();
    eng::log::Capture log;
    control->OnStartTime("Step");
    // Time comes from the manual clock, so the measured 1.5 seconds needs no real waiting and is
    // the same on each run.
    engine->manualClock()->Advance(1.5);
    EXPECT_NEAR(control->OnEndTime("Step"), 1.5, 1e-6);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "Step 花費時間 : 1.5"));
    // The first end removed the key, so ending the same timer again is treated like a name that
    // was never started.
    EXPECT_EQ(control->OnEndTime("Step"), 0);
}

// ---- address override ----

struct OverrideCase {
    const char* name;
    // No value and an empty string are different cases: the second writes a file with nothing in
    // it.
    std::optional<std::string> file;   // none: no file
    std::vector<std::string> expected; // IP, CallPath, PatchIP, PatchAndroidPath, PatchIOSPath
};

class AddressOverrideTest : public core_test::StartupTest, public ::testing::WithParamInterface<OverrideCase> {};

// The routine is run alone on a bare control, so the five settings show its effect and nothing
// from the rest of start-up.
TEST_P(AddressOverrideTest, ReplacesEveryAddressOrNone) {
    const OverrideCase& c = GetParam();
    // Tests whether the optional holds a value, not whether the text is empty, so "" still creates
    // a file.
    if (c.file) WriteAddressOverride(*c.file);
    GameControl* control = MakeBareControl();
    auto handle = control->StartCoroutine(control->CoChangeIP());
    Step(5);

    const auto& s = Game::NetworkSetting::Instance();
    EXPECT_EQ((std::vector<std::string>{s.IP, s.CallPath, s.PatchIP, s.PatchAndroidPath, s.PatchIOSPath}), c.expected);
}

// The values in force without an override, in the same order as OverrideCase::expected. The four
// cases whose file is absent or unusable must leave exactly these.
const std::vector<std::string> kBuiltIn = {Game::NetworkSetting::DefaultAddress, "Router/RouterHandler.ashx",
                                           Game::NetworkSetting::DefaultAddress, "GamePatch/android/",
                                           "GamePatch/ios/"};

// An accepted file replaces all five addresses, and a key it lacks becomes empty instead of
// keeping its built-in value. A file that cannot be used changes nothing: the broken case lacks
// its closing quote and brace, while the wrong shape is valid JSON but an array instead of an
// object.
INSTANTIATE_TEST_SUITE_P(Files, AddressOverrideTest,
                         ::testing::Values(OverrideCase{"OnlyIPEmptiesTheOtherFour",
                                                        R"({"IP": "1.2.3.4:80"})",
                                                        {"1.2.3.4:80", "", "", "", ""}},
                                           OverrideCase{
                                               "FullFile",
                                               R"({"IP":"a:1","CallPath":"c","PatchIP":"p:2","PatchAndroidPath":"an/",
                                       "PatchIOSPath":"io/"})",
                                               {"a:1", "c", "p:2", "an/", "io/"}},
                                           OverrideCase{"MissingFileChangesNothing", std::nullopt, kBuiltIn},
                                           OverrideCase{"EmptyFileChangesNothing", "", kBuiltIn},
                                           OverrideCase{"BrokenJsonChangesNothing", R"({"IP": "1.2.3.4)", kBuiltIn},
                                           OverrideCase{"WrongShapeChangesNothing", R"(["1.2.3.4"])", kBuiltIn}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

// The patch address is built from the settings after the override: "p:2", a slash, then "droid/".
// The path brings its own trailing slash.
TEST_F(GameControlTest, AddressOverrideMovesThePatchAddress) {
    WriteAddressOverride(R"({"IP": "g:1", "PatchIP": "p:2", "PatchAndroidPath": "droid/"})");
    GameControl* control = MakeBareControl();
    control->StartCoroutine(control->CoChangeIP());
    Step(5);
    EXPECT_EQ(Game::ClientServices::Current().Get<Game::PatchSteps>().PatchURL(), "p:2/droid/");
}

TEST_F(GameControlTest, AnEditorRunStartsNoAnalytics) {
    // Must be set before Instance(), which decides about analytics while it starts up.
    device->platformKind = eng::device::Platform::Editor;
    GameControl::Instance();
    EXPECT_EQ(platform->permissionObjects, 1);
    EXPECT_EQ(platform->analyticsStarts, 0);
}

// ---- login bulletin ----

TEST_F(GameControlTest, BulletinWithoutTestServerFlagCountsAsTestServerAndWaitsForThePanel) {
    bulletinReply = nlohmann::ordered_json{{"Title", "News"}, {"Content", "Hello"}, {"FansClubURL", "http://f"}};
    // A leftover value that the reply does not mention, so the check below can tell "set to empty"
    // from "not touched".
    Game::AccountManager::CustomerServiceURL = "old";
    GameControl* control = MakeBareControl();
    bool ended = false;
    // Control and flag are passed as parameters, not captured. A coroutine keeps its parameters in
    // its own frame, but captures live in the lambda object, which is gone at the end of this
    // statement while the routine is still running.
    control->StartCoroutine([](GameControl* c, bool& flag) -> eng::Routine {
        co_yield c->CoLoadBulletin();
        flag = true;
    }(control, ended));

    ASSERT_TRUE(StepUntil([&] { return control->IsLoginBulletinShown(); }, 120));
    EXPECT_EQ(platform->advertTestServer, true);
    EXPECT_EQ(Game::AccountManager::FansClubURL, "http://f");
    EXPECT_EQ(Game::AccountManager::CustomerServiceURL, ""); // replaced also when empty
    eng::GameObject* panel = engine->FindObject("LoginBulletinUIControl(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindDescendant("Title")->GetComponent<eng::ui::Text>()->text, "News");
    // Ten further steps with the panel open show that the routine waits for the closing, not for
    // some frames to pass.
    Step(10);
    EXPECT_FALSE(ended);

    EXPECT_TRUE(panel->FindDescendant("Close")->GetComponent<eng::ui::Button>()->Press());
    Step(2);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(control->IsLoginBulletinShown());
}

TEST_F(GameControlTest, BackKeyClosesTheBulletinLikeItsButton) {
    // An explicit 0 is what turns the test server flag off; the test above shows that leaving the
    // key out turns it on.
    bulletinReply = nlohmann::ordered_json{{"Title", "News"}, {"IsTestServer", 0}};
    GameControl* control = MakeBareControl();
    bool ended = false;
    control->StartCoroutine([](GameControl* c, bool& flag) -> eng::Routine {
        co_yield c->CoLoadBulletin();
        flag = true;
    }(control, ended));
    ASSERT_TRUE(StepUntil([&] { return control->IsLoginBulletinShown(); }, 120));
    EXPECT_EQ(platform->advertTestServer, false);
    // Closes the panel without its button, and the waiting routine must end just the same.
    control->HideLoginBulletin();
    Step(2);
    EXPECT_TRUE(ended);
}

TEST_F(GameControlTest, BulletinErrorReplySkipsThePanelKeepsTheAddressesAndEndsTheStep) {
    // An empty reply makes the fixture answer with an error.
    bulletinReply.reset();
    Game::AccountManager::WebGLDataPath = "http://old/";
    GameControl* control = MakeBareControl();
    eng::log::Capture log;
    bool ended = false;
    control->StartCoroutine([](GameControl* c, bool& flag) -> eng::Routine {
        co_yield c->CoLoadBulletin();
        flag = true;
    }(control, ended));
    // Waits for the end of the routine, since no panel will appear. A failed bulletin must not
    // hold up the login.
    ASSERT_TRUE(StepUntil([&] { return ended; }, 120));
    // One request means that the failure is not retried.
    EXPECT_EQ(bulletinRequests, 1);
    EXPECT_FALSE(control->IsLoginBulletinShown());
    EXPECT_EQ(Game::AccountManager::WebGLDataPath, "http://old/");
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "login bulletin unavailable"));
}

// ---- language ----

TEST_F(GameControlTest, NowLanguageIsTheBuildDefaultUntilOneIsStoredAndChangeLanguageStoresIt) {
    Game::MiscSetting::Instance().DefaultLanguage = 3;
    EXPECT_EQ(GameControl::GetNowLanguage(), 3);

    GameControl* control = MakeBareControl();
    // Starts at -1, which is no language used here, so a load that never happens cannot pass as
    // one.
    int loaded = -1;
    auto languages = gc_test::FakeStartupLanguages::Install();
    // Reports the language as not loaded, so that ChangeLanguage has to go through loadTexts.
    languages->isLoaded = [](int) { return false; };
    languages->loadTexts = [&](int language, bool, bool) {
        loaded = language;
        return EndNow();
    };
    control->StartCoroutine(control->ChangeLanguage(4));
    Step();
    EXPECT_EQ(loaded, 4);
    // The stored language now wins over the build default of 3, which is still set.
    EXPECT_EQ(GameControl::GetNowLanguage(), 4);
    EXPECT_EQ(Game::ClientServices::Current().Get<Game::StartupLanguages>().Current(), 4);
}

// With AutoLanguage on, the device language decides. A name without a mapping gives ENG and a log
// line, not the build default, which is set to 3 here to tell the two apart.
TEST_F(GameControlTest, AutomaticLanguageFallsBackToEnglishForAnUnmappedSystemLanguage) {
    auto& misc = Game::MiscSetting::Instance();
    misc.AutoLanguage = true;
    misc.DefaultLanguage = 3;
    device->language = "Klingon";
    eng::log::Capture log;
    EXPECT_EQ(Game::LanguageMap::DefaultLanguage(misc), Game::MiscSetting::ENG);
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "theLang Empty : ENG"));
    device->language = "Japanese";
    EXPECT_EQ(Game::LanguageMap::DefaultLanguage(misc), 3);
}

} // namespace
