/*
 * Drives the loading of the design tables, both from built-in text assets and from a table
 * package, and checks the registry that names them. Most tests install a few tables of their own
 * whose parse callbacks record what reaches them, supply the content, start a load and step the
 * engine until it ends. Parsing runs on a worker thread, so the counters it shares with the test
 * are atomic and the fixture has to let that worker finish before its members go. The loading flag
 * is static and is reset around each fixture test. The tests at the end need no load: they look at
 * the registry's lists and at how a star row reads its cells.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/ContentServices.h"
#include "content/DataTable.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "content/StarData.h"
#include "content/StaticDataControl.h"
#include "content/StaticTable.h"
#include "content/ThreadStaticDataControl.h"
#include "core/ClientServices.h"
#include "core/StaticDataLoading.h"
#include "core/client/ContentWiring.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"
#include "support/client/FakeContentServices.h"

namespace static_data_control_test {

// The row type of the careless table below: that table's text has an ID column but no MAX_HP,
// which is the column the load must report.
struct LoadCheckedRow {
    std::string ID;
    int MAX_HP = 0;
};
ENG_RECORD(LoadCheckedRow, ENG_FIELD(ID), ENG_FIELD(MAX_HP))

Game::StaticTable<LoadCheckedRow>& LoadCheckedRows() {
    // One table shared by the parse callback and the test body, built on first use. It outlives a
    // pass of the test, so the loads that fill it are forced; an unforced one would keep the rows
    // of the pass before.
    static Game::StaticTable<LoadCheckedRow> rows("StaticData/Checked");
    return rows;
}

} // namespace static_data_control_test

namespace {

using Game::ContentType;
using Game::StaticDataControl;
using static_data_control_test::LoadCheckedRows;

class StaticDataControlTest : public content_test::ContentFixture {
protected:
    StaticDataControlTest() { StaticDataControl::IsLoading = false; }
    ~StaticDataControlTest() override {
        // Has to come before the engine is reset: the worker may still be waiting in the last
        // table's callback, and joining it would never end while this flag is false.
        release = true;
        engine.reset(); // joins the parse worker before the test's tables go
        StaticDataControl::IsLoading = false;
    }

    // Three tables: the first counts, the second throws, the third waits for `release` before it counts.
    void UseBlockingRegistry() {
        gc_test::InstallTables({
            {"StaticData/One", [this](std::string_view, bool) { ++parsed; }},
            {"StaticData/Bad", [](std::string_view, bool) { throw std::runtime_error("bad table"); }},
            {"StaticData/Last",
             [this](std::string_view, bool) {
                 // Holds the load open at its last table until the test or the destructor sets the
                 // flag. Yielding lets other threads run meanwhile.
                 while (!release.load()) {
                     std::this_thread::yield();
                 }
                 ++parsed;
             }},
        });
    }

    // Atomic, because the callbacks add to it on the worker's thread while the test body reads it
    // on its own.
    std::atomic<int> parsed{0};
    std::atomic<bool> release{false};
    // What the tables' parse callbacks and the loaders' callbacks record. Members, not locals: the parse worker
    // and the routines live until the destructor has joined them, after a failed test body has returned.
    std::vector<std::string> seen;
    std::vector<float> progress;
    std::atomic<int> parsedTables{0};
};

TEST_F(StaticDataControlTest, IsFinishStaysFalseUntilTheLastTableAndAThrowingTableDoesNotStopTheOthers) {
    UseBlockingRegistry();
    // Each of the three tables gets a built-in text, so the one error the test looks for comes
    // from the throwing callback and not from missing content.
    for (const char* name : {"StaticData/One", "StaticData/Bad", "StaticData/Last"}) {
        eng::Resources::AddText(name, "ID\n1\n");
    }
    EXPECT_FALSE(StaticDataControl::IsFinish()) << "no queue before the first load";
    eng::log::Capture log;
    StaticDataControl::InitAllStaticData(false);
    auto* control = StaticDataControl::Existing();
    ASSERT_NE(control, nullptr);
    // Waits until the worker has started, so that the check for an unfinished load below meets one
    // that is running, not one that has yet to begin.
    ASSERT_TRUE(StepUntilReal([&] { return control->CurrentQueue() && control->CurrentQueue()->WorkerStarted(); }));

    // More steps can't finish the load, since the last table's callback is still waiting for the
    // flag.
    Step(5);
    EXPECT_FALSE(StaticDataControl::IsFinish());
    release = true;
    ASSERT_TRUE(StepUntilReal([] { return StaticDataControl::IsFinish(); }));
    // One and Last count themselves and Bad throws before it could, hence 2. The queue still
    // counts Bad as finished, hence 3; if it did not, the progress would stop short of 1 and the
    // wait above would run out.
    EXPECT_EQ(parsed.load(), 2);
    EXPECT_EQ(control->CurrentQueue()->FinishCount(), 3);
    EXPECT_FLOAT_EQ(control->CurrentQueue()->LoadProgress(), 1.0f);
    EXPECT_TRUE(log.HasError("bad table"));
    EXPECT_LE(control->PeakLoadCount, control->MaxLoadCount);
}

TEST_F(StaticDataControlTest, ASecondBuiltInLoadWithoutForceDoesNothing) {
    UseBlockingRegistry();
    // Set before the load starts, as this test has no later point at which it lets the last table
    // go.
    release = true;
    StaticDataControl::InitAllStaticData(false);
    // The queue's identity tells whether a load was begun: an unforced second call leaves the same
    // queue in place, and a forced one puts another there.
    auto queue = StaticDataControl::Existing()->CurrentQueue();
    StaticDataControl::InitAllStaticData(false);
    EXPECT_EQ(StaticDataControl::Existing()->CurrentQueue(), queue);
    StaticDataControl::InitAllStaticData(true);
    EXPECT_NE(StaticDataControl::Existing()->CurrentQueue(), queue);
}

TEST_F(StaticDataControlTest, ThePackageModeReportsItsProgressAndParsesEachPackagedTableOnce) {
    gc_test::InstallTables({
        {"StaticData/One", [this](std::string_view text, bool) { seen.emplace_back(text); }},
        {"StaticData/Two", [this](std::string_view text, bool) { seen.emplace_back(text); }},
    });
    WriteManifest(false, {{"staticdata/staticdata.assetbundle", {}}});
    // A registered table is matched to its asset by the last part of its path, so StaticData/One
    // takes the text named One. No installed table asks for Unregistered, so its text reaches no
    // callback and the list below holds two texts, not three.
    WritePackage(false, "staticdata/staticdata.assetbundle",
                 {{"One", ContentType::Text, "A\n1\n"},
                  {"Two", ContentType::Text, "B\n2\n"},
                  {"Unregistered", ContentType::Text, "C\n"}});
    OpenSets(false);
    Run(StaticDataControl::LoadAssetBundleStaticDataByAll(false, [this](float p) { progress.push_back(p); }));

    EXPECT_EQ(seen, (std::vector<std::string>{"A\n1\n", "B\n2\n"}));
    // The first three reports are fixed stages, 0.01, 0.25 and 0.5, and the closing 1.0 makes at
    // least four.
    ASSERT_GE(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[0], 0.01f);
    EXPECT_FLOAT_EQ(progress[1], 0.25f);
    EXPECT_FLOAT_EQ(progress[2], 0.5f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // What lies between the third report and the last belongs to the second half of the bar. The
    // number of these reports isn't fixed, so the loop checks their range and not their values.
    for (std::size_t i = 3; i + 1 < progress.size(); ++i) {
        EXPECT_GE(progress[i], 0.5f);
        EXPECT_LE(progress[i], 1.0f);
    }
    EXPECT_TRUE(StaticDataControl::IsFinish());
}

// Careless content: a table that lacks a column its rows read, a table that is bound but missing, and a stub that
// nothing reads, missing too. Each of the first two is one error at load, in either mode; the stub is no error.
TEST_F(StaticDataControlTest, ATableMissingFromTheContentOrLackingAReadColumnIsOneErrorAtLoad) {
    for (const bool packaged : {false, true}) {
        SCOPED_TRACE(packaged ? "package mode" : "built-in mode");
        // Installed anew for each mode. A null callback marks the stub: a name that is listed but
        // has nothing to parse it.
        gc_test::InstallTables({
            {"StaticData/Checked", [](std::string_view text, bool force) { LoadCheckedRows().Fill(text, force); }},
            {"StaticData/Gone", [](std::string_view, bool) {}},
            {"StaticData/Stub", nullptr},
        });
        // Made inside the loop, so the errors of the built-in pass aren't counted again in the
        // package pass.
        eng::log::Capture log;
        if (packaged) {
            WriteManifest(false, {{"staticdata/staticdata.assetbundle", {}}});
            WritePackage(false, "staticdata/staticdata.assetbundle", {{"Checked", ContentType::Text, "ID\nA\n"}});
            OpenSets(false);
            Run(StaticDataControl::LoadAssetBundleStaticDataByAll(true, nullptr));
        } else {
            eng::Resources::AddText("StaticData/Checked", "ID\nA\n");
            StaticDataControl::InitAllStaticData(true);
            ASSERT_TRUE(StepUntilReal([] { return StaticDataControl::IsFinish(); }));
        }
        // Counts the errors that name a table path, so an error about something else can't upset
        // the count of two: one for the lacking column and one for the missing table.
        std::size_t tableErrors = 0;
        for (const auto& entry : log.Entries())
            if (entry.level == eng::log::Level::Error && entry.message.find("StaticData/") != std::string::npos)
                ++tableErrors;
        EXPECT_EQ(tableErrors, 2u) << "one for each careless table";
        EXPECT_TRUE(log.HasError("StaticData/Checked: the design table lacks the column MAX_HP;"));
        // The two modes word a missing table differently. The built-in wording is matched letter
        // for letter as it is logged.
        EXPECT_TRUE(log.HasError(packaged ? "StaticData/Gone: the design table is missing from the content"
                                          : "Load Text Filed. StaticData/Gone"));
        EXPECT_FALSE(log.HasError("StaticData/Stub"));
        ASSERT_NE(LoadCheckedRows().Find("A"), nullptr) << "the rows are read all the same";
        // Takes the built-in texts away before the package pass, so that Checked can then come
        // from nowhere but the package.
        eng::Resources::ClearMemoryAssets();
    }
}

// A patch installed during this session brings new texts for the language already shown: the start-up step that
// reads the table package must replace the texts loaded before, not keep them.
TEST_F(StaticDataControlTest, TheStartUpPackageStepReplacesTheTextsAlreadyLoaded) {
    gc_test::InstallTables({{"StaticData/One", [](std::string_view, bool) {}}});
    Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
    // The old text uses the same language and key as the packaged one. A step that kept texts
    // already loaded would therefore still answer "Old hello" at the end.
    Game::LocalizationText::InitStaticData(Game::Languages::ENG, "KEY@VALUE\nUI_Greeting@Old hello\n", true);
    WriteManifest(false, {{"staticdata/staticdata.assetbundle", {}}});
    WritePackage(
        false, "staticdata/staticdata.assetbundle",
        {{"One", ContentType::Text, "A\n1\n"}, {"ENG", ContentType::Text, "KEY@VALUE\nUI_Greeting@New hello\n"}});
    OpenSets(false);
    // The load is started through the installed StaticDataLoading service and not by calling
    // StaticDataControl. That service takes no force flag, so replacing the texts has to be the
    // step's own choice, and this is what the test checks.
    Game::InstallContentSteps(Game::ClientServices::Current());
    Run(Game::ClientServices::Current().Get<Game::StaticDataLoading>().LoadAssetBundleStaticDataByAll(nullptr));

    EXPECT_EQ(Game::LocalizationText::Get("UI_Greeting"), "New hello");
}

TEST_F(StaticDataControlTest, AMissingTablePackageFallsBackToTheBuiltInTables) {
    gc_test::InstallTables({{"StaticData/One", [this](std::string_view, bool) { ++parsedTables; }}});
    eng::Resources::AddText("StaticData/One", "ID\n1\n");
    // No manifest or package is written in this test, so the load must turn to the built-in text
    // added above. The fake runtime records fatal reports; a load that found its tables by the
    // fallback must leave none and still end at a progress of 1.
    auto runtime = gc_test::FakeContentRuntime::Install();
    Run(StaticDataControl::LoadAssetBundleStaticDataByAll(false, [this](float p) { progress.push_back(p); }));
    EXPECT_EQ(parsedTables.load(), 1);
    EXPECT_TRUE(runtime->fatalKeys.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(StaticDataControlTest, NoTablePackageAndNoBuiltInTablesIsReportedAsFatal) {
    gc_test::InstallTables({{"StaticData/One", [](std::string_view, bool) {}}});
    auto runtime = gc_test::FakeContentRuntime::Install();
    // With neither a package nor a built-in text there is nothing to fall back to. The whole list
    // of fatal keys is compared, so a second report would fail the test as well.
    Run(StaticDataControl::LoadAssetBundleStaticDataByAll(false, nullptr));
    EXPECT_EQ(runtime->fatalKeys, std::vector<std::string>{StaticDataControl::FatalNoTablesKey});
}

TEST(StaticDataRegistry, HoldsEveryTableByItsAssetNameAndTheTenLanguageTexts) {
    // The size and the two end names pin both the content and the order of the list. A table added
    // or taken away changes this number, and the same number in the next test.
    EXPECT_EQ(StaticDataControl::StaticDataInfoMap().size(), 113u);
    EXPECT_EQ(StaticDataControl::StaticDataInfoMap().front().first, "StaticData/LobbyBg");
    EXPECT_EQ(StaticDataControl::StaticDataInfoMap().back().first, "StaticData/Mail");
    EXPECT_TRUE(StaticDataControl::IsRegistered("StaticData/PUBLIC_VARIABLE"));
    EXPECT_EQ(StaticDataControl::LanguagesTextMap().size(), 10u);
    EXPECT_EQ(StaticDataControl::GetLanguageTextPath(Game::Languages::SPA), "StaticData/Text/SPA");
    // These languages have no path of their own here and share the English text.
    for (auto language : {Game::Languages::MSA, Game::Languages::FRA, Game::Languages::DEU, Game::Languages::COMPLEX}) {
        EXPECT_EQ(StaticDataControl::GetLanguageTextPath(language), "StaticData/Text/ENG");
    }
    // A name that isn't in the list is refused; registering can't add a new table.
    EXPECT_FALSE(StaticDataControl::RegisterParseEntry("StaticData/NoSuchTable", nullptr));
}

// A test's own tables replace what the loader reads for as long as its client services live; the owners'
// registrations still go to the client's list, which is back once the tables are taken away.
TEST(StaticDataRegistry, ATestsOwnTablesStandInForTheClientsWithoutChangingThem) {
    Game::ClientServices services;
    // The registry's functions are static and are handed no services, so they work on the current
    // ones. The scope must therefore be in place before the tables are installed.
    Game::ClientServices::Scope scope(services);
    gc_test::InstallTables({{"StaticData/One", nullptr}});
    ASSERT_EQ(StaticDataControl::StaticDataInfoMap().size(), 1u);
    EXPECT_TRUE(StaticDataControl::IsRegistered("StaticData/One"));
    EXPECT_FALSE(StaticDataControl::IsRegistered("StaticData/PUBLIC_VARIABLE"));
    // The two calls ask different lists. IsRegistered looked in the test's tables and didn't find
    // this name, while RegisterParseEntry looks in the client's list and accepts it. The callback
    // is a real parse function, so the client's list is left with a usable entry for tests that
    // run later in the same process.
    EXPECT_TRUE(StaticDataControl::RegisterParseEntry("StaticData/PUBLIC_VARIABLE",
                                                      &Game::PublicVariableStaticData::InitStaticData));
    EXPECT_FALSE(StaticDataControl::RegisterParseEntry("StaticData/One", nullptr)) << "not a table of the client";
    // Null takes the test's tables away, and the client's 113 are seen again.
    Game::ContentServices::Of(services).SetTables(nullptr);
    EXPECT_EQ(StaticDataControl::StaticDataInfoMap().size(), 113u);
    EXPECT_TRUE(StaticDataControl::IsRegistered("StaticData/PUBLIC_VARIABLE"));
}

TEST(StarDataRow, KeepsItsDefaultCostForAZeroCellAndKnowsTheLastStar) {
    // The zero in s1 leaves NeedCount at its default of 9999999, while the 5 in s2 replaces it.
    // The row at position 99 answers as the last star and the one at 32 does not.
    Game::DataTable table{std::string("StarID,NeedCount,StarPosition\ns1,0,99\ns2,5,32\n")};
    const auto rows = table.CreateDataObjectByTable<Game::StarData>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->NeedCount, 9999999);
    EXPECT_TRUE(rows[0]->IsLastStar());
    EXPECT_EQ(rows[1]->NeedCount, 5);
    EXPECT_FALSE(rows[1]->IsLastStar());
}

} // namespace
