/*
 * Drives the GM panel through its buttons against an in-process server, then checks the requests
 * the server received, the message boxes and text on show, and the state left on the client. A
 * typical test notes how many requests a route has had, types into fields, presses a button, waits
 * for pending requests to finish and compares. The later groups call the panel's static readers
 * and report builders directly with made-up entries and need no login or open panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/ActivityManager.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "devtools/AnalysisManager.h"
#include "devtools/GmManager.h"
#include "devtools/ui/GmCmdUIControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/RenderToTexturePuppetModel.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "quests/TeachingManager.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::GmCmdUIControl;

// The GM panel from its shipped template, on the whole client logged in to the known (GM) account of the
// in-process devserver; buttons are pressed through the template's objects named as their handlers.
class GmCmdUIControlTest : public gc_test::ScreenTestOn<gc_test::KnownAccountPlayTest> {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        GmCmdUIControl::ShowPanel();
        // The panel is looked up again on each poll, and the wait ends only once it is active in
        // the hierarchy, so the tests start with a valid pointer and a visible panel.
        ASSERT_TRUE(StepUntilReal(
            [&] {
                panel = PanelOf<GmCmdUIControl>();
                return panel && panel->gameObject().activeInHierarchy();
            },
            10));
    }
    // Logged() raises the global level and leaves it raised, so the level read when the fixture
    // was built is put back here; otherwise Debug would carry over into later tests.
    void TearDown() override { eng::log::SetLevel(levelBefore_); }

    void Type(eng::Ref<eng::ui::InputField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->SetText(text);
    }
    // A failed ASSERT leaves only this helper and the test body goes on, so the button name is
    // added to each message to show which press failed.
    void Press(const char* button) {
        eng::GameObject* object = panel->gameObject().Find(button);
        ASSERT_NE(object, nullptr) << button;
        auto* control = object->GetComponent<eng::ui::Button>();
        ASSERT_NE(control, nullptr) << button;
        ASSERT_TRUE(control->Press()) << button;
    }
    // Returns false if requests are still pending at the time limit, so callers assert the result.
    // It is also true at once when nothing was sent, so it doesn't prove that a request was made.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    // "title|content" of every message box on show.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        // A box that exists but is inactive doesn't count as shown. A missing title or content
        // reference gives an empty half, so the separator is present either way.
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            if (box->gameObject().activeInHierarchy())
                out.push_back((box->TitleText ? box->TitleText->text : "") + "|" +
                              (box->ContentText ? box->ContentText->text : ""));
        return out;
    }
    // The whole text must match, including case: "msg|" and "Msg|" are different titles, and the
    // tests below use both.
    static bool Shows(const std::string& box) {
        const auto boxes = Boxes();
        return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
    }
    // The messages logged so far, debug level included from the first call on.
    std::vector<std::string> Logged() {
        eng::log::SetLevel(eng::log::Level::Debug);
        std::vector<std::string> out;
        for (const auto& entry : log.Entries())
            out.push_back(entry.message);
        return out;
    }
    // Takes a real ID from the loaded table, which must have at least one row because front() is
    // not valid on an empty one.
    static std::string FirstItemID() { return Game::ItemStaticData::StaticDataMap().Rows().front()->ID; }

    GmCmdUIControl* panel = nullptr;

private:
    eng::log::Level levelBefore_ = eng::log::GetLevel();
};

TEST_F(GmCmdUIControlTest, OpenPausesTheClockAndCloseResumesItAndHidesThePanel) {
    EXPECT_TRUE(Game::GameControl::IsPauseGame());
    ASSERT_TRUE(panel->MemInfo);
    EXPECT_NE(panel->MemInfo->text.find("LoadStaticTime:0   CPU Freq:"), std::string::npos);
    Press("OnClose");
    EXPECT_FALSE(Game::GameControl::IsPauseGame());
    // Closing only deactivates the object, so the pointer can still be used here.
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

struct MoneyCase {
    const char* typed;
    int sent; // -1: nothing sent
};

class GmMoneyTest : public GmCmdUIControlTest, public ::testing::WithParamInterface<MoneyCase> {};

// Money is read with "try": a negative amount is sent as 0, a text that is not a number sends nothing.
TEST_P(GmMoneyTest, SendsTheTypedAmountAndShowsTheHeldMoney) {
    const int held = Info().Money;
    // The count is taken before the press, so the checks measure what this press adds and not what
    // the login sent.
    const auto before = Received("AccountHandler.GMAddMoney").size();
    Type(panel->SetMoney, GetParam().typed);
    Press("OnSetMoney");
    ASSERT_TRUE(Settle());
    const auto sent = Received("AccountHandler.GMAddMoney");
    if (GetParam().sent < 0) {
        EXPECT_EQ(sent.size(), before);
        // Rejected text stays in the field as typed; it is not replaced by the held money.
        EXPECT_EQ(panel->SetMoney->text(), GetParam().typed);
        return;
    }
    ASSERT_EQ(sent.size(), before + 1);
    // The fallback of -1 makes a missing field fail, since the amounts expected here are 0 or
    // more.
    EXPECT_EQ(sent.back().value("Money", -1), GetParam().sent);
    EXPECT_TRUE(Shows("msg|加錢 " + std::to_string(GetParam().sent)));
    EXPECT_EQ(panel->SetMoney->text(), std::to_string(held)); // the money held when the button was pressed
}

// "-50" parses and is raised to 0, while blanks around " 7 " are ignored. "12x" has trailing text
// and "99999999999" is above the int limit of 2147483647, so neither counts as a number.
INSTANTIATE_TEST_SUITE_P(Amounts, GmMoneyTest,
                         ::testing::Values(MoneyCase{"-50", 0}, MoneyCase{"120", 120}, MoneyCase{" 7 ", 7},
                                           MoneyCase{"", -1}, MoneyCase{"12x", -1}, MoneyCase{"99999999999", -1}));

struct ItemCase {
    const char* count;
    const char* level;
    int sentCount;
    int sentLevel; // -1: no level request
};

class GmAddItemTest : public GmCmdUIControlTest, public ::testing::WithParamInterface<ItemCase> {};

// The count defaults to 1 and is sent as typed otherwise; the level request goes only with a level number.
TEST_P(GmAddItemTest, SendsTheCountAndTheLevelOnlyWhenGiven) {
    const auto items = Received("GMHandler.AddItem").size();
    const auto levels = Received("GMHandler.GMSetItemLv").size();
    Type(panel->AddItem, FirstItemID());
    Type(panel->AddItemCount, GetParam().count);
    Type(panel->AddItemLV, GetParam().level);
    Press("OnAddItem");
    ASSERT_TRUE(Settle());
    const auto sent = Received("GMHandler.AddItem");
    ASSERT_EQ(sent.size(), items + 1);
    EXPECT_EQ(sent.back().value("ItemID", ""), FirstItemID());
    // The fallback is -99 because a negative count such as -2 is a valid expectation here.
    EXPECT_EQ(sent.back().value("Count", -99), GetParam().sentCount);
    const auto levelSent = Received("GMHandler.GMSetItemLv");
    if (GetParam().sentLevel < 0) {
        EXPECT_EQ(levelSent.size(), levels);
    } else {
        ASSERT_EQ(levelSent.size(), levels + 1);
        EXPECT_EQ(levelSent.back().value("Lv", -1), GetParam().sentLevel);
    }
}

// "abc" falls back to a count of 1 just as an empty field does, but "0" and "-2" are numbers and
// go out unchanged. A level of "x" sends no level request, the same as an empty one.
INSTANTIATE_TEST_SUITE_P(Fields, GmAddItemTest,
                         ::testing::Values(ItemCase{"", "", 1, -1}, ItemCase{"abc", "", 1, -1},
                                           ItemCase{"0", "x", 0, -1}, ItemCase{"-2", "", -2, -1},
                                           ItemCase{"3", "5", 3, 5}));

// A strict field that is not a number aborts before anything is sent.
TEST_F(GmCmdUIControlTest, StrictFieldsThatAreNotNumbersSendNothing) {
    // Called for its side effect: it raises the level to Debug before the presses, so that their
    // messages are captured.
    Logged();
    const auto set = Received(Game::TeachingManager::GmSetTeachingRoute).size();
    const auto one = Received(Game::TeachingManager::GmSetOneTeachingRoute).size();
    const auto analysis = Received(Game::AnalysisManager::PassSceneRoute).size();
    // Both tutorial buttons read this one field, so a single bad text covers two of the three
    // presses.
    Type(panel->TeachingID, "2a");
    Press("OnTeachingSet");
    Press("OnSetOneTeaching");
    Type(panel->FromStageLevel, "");
    Press("OnPassSceneAnalysis");
    // Gives a delayed request time to start; with nothing pending, Settle() alone would succeed
    // immediately.
    StepFor(0.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Received(Game::TeachingManager::GmSetTeachingRoute).size(), set);
    EXPECT_EQ(Received(Game::TeachingManager::GmSetOneTeachingRoute).size(), one);
    EXPECT_EQ(Received(Game::AnalysisManager::PassSceneRoute).size(), analysis);
    EXPECT_FALSE(Shows("msg|設定完成"));
    const auto lines = Logged();
    // One format message is expected per press, so 3 shows that each handler stopped at its own
    // bad field.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("correct format") != std::string::npos; }),
              3);
}

TEST_F(GmCmdUIControlTest, TutorialSetWaitsForTheReplyThenConfirms) {
    Type(panel->TeachingID, "3");
    Press("OnTeachingSet");
    // The wait is for the confirmation box, which comes after the reply, so the client's progress
    // can be checked right after it.
    ASSERT_TRUE(StepUntilReal([] { return Shows("msg|設定完成"); }, 10));
    const auto sent = Received(Game::TeachingManager::GmSetTeachingRoute);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Account().TeachingManager->NowProgressID(), 3);
}

TEST_F(GmCmdUIControlTest, PassRateQueryWithAnEmptyRangeIsStillSent) {
    Type(panel->FromStageLevel, "0");
    Type(panel->ToStageLevel, "S1");
    Type(panel->PetID, "5");
    Type(panel->FeelValue, "3");
    Press("OnPassSceneAnalysis");
    ASSERT_TRUE(Settle());
    const auto sent = Received(Game::AnalysisManager::PassSceneRoute);
    ASSERT_EQ(sent.size(), 1U);
    // The server must get an empty array and not null when the range holds no scenes.
    EXPECT_EQ(sent[0]["SceneIDs"], nlohmann::json::array());
    EXPECT_EQ(sent[0].value("PassSceneID", ""), "S1");
    // Both ends belong to the range, so 2 to 4 gives three IDs.
    EXPECT_EQ(GmCmdUIControl::SceneRange(2, 4), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(GmCmdUIControlTest, UnknownSceneSaysSoAndThePanelStaysOpen) {
    Type(panel->EnterStageLevel, "NoSuchScene");
    Press("EnterStage");
    StepFor(0.2);
    EXPECT_TRUE(Shows("Msg|無此關卡"));
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(Game::GameControl::IsPauseGame());
}

TEST_F(GmCmdUIControlTest, KnownSceneOpensTheTeamScreenFromTheGmToolAndClosesThePanel) {
    const auto& scenes = Game::SceneStaticData::Rows();
    ASSERT_FALSE(scenes.empty());
    Type(panel->EnterStageLevel, scenes.front()->ID);
    Press("EnterStage");
    Game::EnterSceneUIControl* screen = nullptr;
    // Waits for the new screen and the hidden panel together, so the checks below don't depend on
    // which happens first.
    ASSERT_TRUE(StepUntilReal(
        [&] {
            screen = PanelOf<Game::EnterSceneUIControl>();
            return screen && !panel->gameObject().activeSelf();
        },
        10));
    EXPECT_TRUE(screen->IsFromGmTool);
    EXPECT_EQ(screen->EnterSceneStaticData, scenes.front());
    EXPECT_FALSE(Game::GameControl::IsPauseGame());
}

TEST_F(GmCmdUIControlTest, ZeroDropRunsSendNothing) {
    // The list is static and is seeded with one entry, so finding it empty at the end proves that
    // the press cleared it even though no run was made.
    GmCmdUIControl::TotalDropItems.assign(1, nullptr);
    const auto before = Received(Game::GmManager::TestDropRoute).size();
    Type(panel->DropID, "DROP_START");
    Type(panel->DropCount, "0");
    Press("OnDrop");
    StepFor(0.3);
    EXPECT_EQ(Received(Game::GmManager::TestDropRoute).size(), before);
    EXPECT_TRUE(GmCmdUIControl::TotalDropItems.empty());
}

// Three runs go one after another; each run's items are logged in a numbered block and all are kept together.
TEST_F(GmCmdUIControlTest, ThreeDropRunsAreSequentialAndNumbered) {
    Logged();
    const auto before = Received(Game::GmManager::TestDropRoute).size();
    Type(panel->DropID, "DROP_START");
    Type(panel->DropCount, "3");
    Press("OnDrop");
    std::vector<std::string> blocks;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            // Logged() returns the whole log on each poll, so the blocks are collected afresh;
            // otherwise earlier ones would be counted again.
            blocks.clear();
            for (const auto& line : Logged())
                if (line.rfind("==============第", 0) == 0) blocks.push_back(line);
            return blocks.size() == 3 && Game::WWWManager::Instance()->Pending() == 0;
        },
        10));
    // Leaves time for a surplus run to send its request, which the count of received requests
    // below would then show.
    StepFor(0.3);
    EXPECT_EQ(blocks, (std::vector<std::string>{
                          "==============第0次掉落=================", "==============第1次掉落=================",
                          "==============第2次掉落================="}));
    EXPECT_EQ(Received(Game::GmManager::TestDropRoute).size(), before + 3);
    // Each run of this drop gives the same two lines: all six are kept for the one popup.
    ASSERT_EQ(GmCmdUIControl::TotalDropItems.size(), 6U);
    // With two items per run, index 0 is the first item of the first run and index 4 the first
    // item of the third, so both must have the same ID.
    EXPECT_EQ(GmCmdUIControl::TotalDropItems[0]->StaticID(), GmCmdUIControl::TotalDropItems[4]->StaticID());
}

TEST_F(GmCmdUIControlTest, ActivityResetConfirmsASuccess) {
    Press("OnResetAllActivity");
    ASSERT_TRUE(StepUntilReal([] { return Shows("msg|重設所有活動"); }, 10));
    EXPECT_EQ(Received(Game::ActivityManager::GMResetAllActivityRoute).size(), 1U);
}

TEST_F(GmCmdUIControlTest, ItemSearchListsTheMatchingRowsInTableOrder) {
    const auto& rows = Game::ItemStaticData::StaticDataMap().Rows();
    ASSERT_GE(rows.size(), 2U);
    std::string all;
    for (const auto& row : rows)
        all += row->IDName() + "\n";
    // An empty search text matches every row, so the output must equal the whole table, one name
    // per line.
    Type(panel->AddItem, "");
    Press("OnQueryItemByName");
    EXPECT_EQ(panel->MemInfo->text, all);
    Type(panel->AddItem, rows[1]->IDName());
    Press("OnQueryItemByName");
    // Only containment is checked, as other rows may include this name in theirs and be listed
    // too.
    EXPECT_NE(panel->MemInfo->text.find(rows[1]->IDName() + "\n"), std::string::npos);
    Type(panel->AddItem, "no item is named like this");
    Press("OnQueryItemByName");
    // A search without a match clears the earlier result instead of leaving it on show.
    EXPECT_EQ(panel->MemInfo->text, "");
}

TEST_F(GmCmdUIControlTest, TextureButtonReportsTheLiveTextures) {
    // The object must stay alive until the report is made. Its size is 1024 * 1024 * 4 bytes, the
    // 4,194,304 expected below.
    eng::Texture2D texture(1024, 1024); // among the largest, so listed
    texture.name = "gm-report-texture";
    Press("OnTextureMemory");
    EXPECT_EQ(panel->MemInfo->text.rfind("Textrue count:", 0), 0U);
    EXPECT_NE(panel->MemInfo->text.find("gm-report-textureTSize1024:1024  size:4,194,304\n"), std::string::npos);
}

TEST_F(GmCmdUIControlTest, AudioButtonListsTheObjectsHoldingALobbyFigureHiddenOnesToo) {
    eng::GameObject::Create("gm-report-figure")->AddComponent<Game::RenderToTexturePuppetModel>();
    eng::GameObject* hidden = eng::GameObject::Create("gm-report-hidden-figure");
    hidden->AddComponent<Game::RenderToTexturePuppetModel>();
    hidden->SetActive(false);
    eng::GameObject::Create("gm-report-plain");
    Press("OnAudioMemory");
    const std::string& text = panel->MemInfo->text;
    // The trailing break ties the match to the end of a name, and this name is not part of the
    // hidden object's name, so the two checks can't satisfy each other.
    EXPECT_NE(text.find("gm-report-figure\n"), std::string::npos) << text;
    EXPECT_NE(text.find("gm-report-hidden-figure\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("gm-report-plain"), std::string::npos) << text;
}

TEST(GmCmdUIControlReadingTest, ItemSearchAndReaders) {
    EXPECT_EQ(GmCmdUIControl::TryInt("-50"), -50);
    EXPECT_EQ(GmCmdUIControl::TryInt("+4"), 4);
    // This is one above the largest 32-bit int, so the int reader gives no value while the 64-bit
    // reader below accepts it.
    EXPECT_EQ(GmCmdUIControl::TryInt("2147483648"), std::nullopt);
    EXPECT_EQ(GmCmdUIControl::TryInt("1.5"), std::nullopt);
    EXPECT_EQ(GmCmdUIControl::TryInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(GmCmdUIControl::GetEquipUseColor(14999), 0);
    EXPECT_EQ(GmCmdUIControl::GetEquipUseColor(30000), 2);
    EXPECT_EQ(GmCmdUIControl::GetEquipUseColor(90000), 3);
}

} // namespace

namespace {

using eng::census::AnimationEntry;
using eng::census::AudioEntry;
using eng::census::TextureEntry;

std::vector<std::string> ReportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // After the loop, start is just past the last break, so any text without a closing break makes
    // it differ from the size. EXPECT is used because ASSERT can't be used in a function that
    // returns a value.
    EXPECT_EQ(start, text.size()); // every line ends with a break
    return lines;
}

TEST(GmMemoryReportTest, GroupsThousandsAndPrintsZeroAsNothing) {
    // Zero prints as empty text, which is why unsized clips in the animation report end in a bare
    // "size:".
    EXPECT_EQ(GmCmdUIControl::GroupedBytes(0), "");
    EXPECT_EQ(GmCmdUIControl::GroupedBytes(999), "999");
    EXPECT_EQ(GmCmdUIControl::GroupedBytes(1000), "1,000");
    EXPECT_EQ(GmCmdUIControl::GroupedBytes(1234567), "1,234,567");
}

// 500 textures: the header counts and sums all of them, 101 lines follow, largest first.
TEST(GmMemoryReportTest, TextureReportCountsEveryTextureAndListsTheLargest101) {
    std::vector<TextureEntry> textures;
    std::int64_t total = 0;
    // Textures are added smallest first, so the report has to sort them. Sizes are i * 8, which
    // gives 4,000 for t500 and 3,200 for t400, the 101st line; the total still covers all 500.
    for (int i = 1; i <= 500; ++i) {
        textures.push_back({"t" + std::to_string(i), i, 2, i * 8});
        total += i * 8;
    }
    const auto lines = ReportLines(GmCmdUIControl::TextureReport(textures));
    ASSERT_EQ(lines.size(), 1U + 101U);
    EXPECT_EQ(lines[0], "Textrue count:500 TotalSize:" + GmCmdUIControl::GroupedBytes(total));
    EXPECT_EQ(lines[1], "t500TSize500:2  size:4,000");
    EXPECT_EQ(lines[101], "t400TSize400:2  size:3,200");
}

// Clips the engine gives no size follow the sized ones, longest first.
TEST(GmMemoryReportTest, AnimationReportOrdersBySizeThenUnsizedByLength) {
    const auto lines = ReportLines(
        GmCmdUIControl::AnimationReport({{"short", 0.5f, 0}, {"big", 1, 2048}, {"long", 3, 0}, {"small", 2, 16}}));
    // The total is 2048 + 16 = 2,064. "long" and "short" both have size 0, so their lengths of 3
    // and 0.5 decide the order.
    EXPECT_EQ(lines, (std::vector<std::string>{"Ani count:4 TotalSize:2,064", "big  Ani len:1  size:2,048",
                                               "small  Ani len:2  size:16",
                                               "long  Ani len:3  size:", "short  Ani len:0.5  size:"}));
}

TEST(GmMemoryReportTest, AudioReportListsTheModelsFirst) {
    const auto lines = ReportLines(GmCmdUIControl::AudioReport({"PuppetA"}, {{"hit", 1, 100}, {"bgm", 60, 5000}}));
    // Model names come before the audio header and are not in its count. The clips are sorted by
    // size, so "bgm" with 5,000 moves ahead of "hit" with 100.
    EXPECT_EQ(lines, (std::vector<std::string>{"PuppetA", "Audio count:2 TotalSize:5,100", "bgm  size:5,000",
                                               "hit  size:100"}));
}

} // namespace
