/*
 * Checks the pet info panel and the level-up and class-up pages it opens, mostly by calling their
 * handlers directly and reading the texts, bars and lists they leave behind. A test adds pets and
 * stacks to the account's item list, calls SetData to show a pet, then triggers an action. Where
 * an action could reach the server, the test steps some frames and looks at the requests sent or
 * the message boxes shown. Parameterised suites carry the numeric cases. Item and love tables are
 * loaded anew for each test, before the panel is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetManager.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/ui/PetAddClassUI.h"
#include "pets/ui/PetAddExpUI.h"
#include "pets/ui/PetFateItem.h"
#include "pets/ui/PetInfoUIControl.h"
#include "support/client/FakePetViewer.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::PetInfoUIControl;
using ItemPtr = std::shared_ptr<Game::ItemData>;

// Love rows of levels 1 to 9 (1 at 100, 2 at 250, ..., 9 at 3200).
constexpr const char* kLoveRows = "LoveLevel,LoveValue\n1,100\n2,250\n3,450\n4,700\n5,1000\n6,1400\n7,1900\n8,2500\n"
                                  "9,3200\n";

// The known account (level 5: pets cap at level 10) with the pet info panel from its template, shown; the owned
// pets replaced by the test's own; pet experience items worth 30, 60 and 70 (2703, 2704, 2705) added to the item
// table, and the P2001 fragment 2501 breaking 20 into one 7002.
class PetInfoPanelTest : public gc_test::PetsServerTest {
protected:
    // The scene takes the account from the base fixture, so the base constructor must already have
    // created it.
    PetInfoPanelTest() : scene(account.get()) {}
    // The order matters. The remembered pet id is static and would carry over from the previous
    // test, so it is cleared first. The viewer, the tables and the owned items must be in place
    // before the panel is shown.
    void SetUp() override {
        PetsServerTest::SetUp();
        PetInfoUIControl::_sNowPetID.clear();
        viewer = gc_test::InstallFakePetViewer();
        LoadItems(20);
        Game::PetLoveLevelStaticData::InitStaticData(kLoveRows, true);
        // Besides pets, this drops experience food and fragment 2501, so that a test's own Stack
        // calls decide how many of them are held. Null entries stay in the list.
        std::erase_if(Owned(), [](const ItemPtr& item) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            return item && (item->PetData || (row && (row->IsPetExpItem() || row->ID == "2501")));
        });
        // The list was edited directly, so the lookup map has to be rebuilt from it; Pet and Stack
        // do the same after adding.
        Items().InitItemsMap();
        panel = GetPanelShown<PetInfoUIControl>();
        ASSERT_NE(panel, nullptr);
        // After the panel's first frame, so that the texts are those of the language in use by then.
        gc_test::ScreenScene::UseTexts("UI_Skill_MaxLevel@MAX\nUI_Skill_ItemNotEnough@need {0}\nUI_MsgBox_Msg@Msg\n"
                                       "UI_MsgBox_ItemNotEnough@short\nUI_MsgBox_Confirm@Confirm\n");
    }

    // The demo item table with the fragment 2501 breaking `breakNeed` (a table's 0 reads as 1) into one 7002, and the
    // three test foods.
    static void LoadItems(int breakNeed) {
        std::string items = eng::Resources::LoadText("StaticData/ITEM")->text();
        const std::string fragment =
            "2501,15,UI_Item_Name_2501,0,3,0,0,0,,5,999,P2001,UI_Item_Info_2501,1,,0,Fragment,0,0,,";
        const auto at = items.find(fragment);
        ASSERT_NE(at, std::string::npos);
        // Replaces the row up to its line end, keeping the matched prefix and writing new break
        // columns. With a need of 20 the row ends in "7002,1,20,Icon/Item/PetFragment".
        items.replace(at, items.find('\n', at) - at,
                      fragment + "7002,1," + std::to_string(breakNeed) + ",Icon/Item/PetFragment");
        // The rows are appended as they are, so the table text must end with a newline or the
        // first of them would join the last existing row.
        for (const auto& [id, exp] : std::map<std::string, int>{{"2703", 30}, {"2704", 60}, {"2705", 70}})
            items += id + ",21,UI_Item_Name_" + id + ",0,1,0,0,0,,10,999,,,1,,0,PetExp," + std::to_string(exp) +
                     ",1,,,0,1,Icon/Item/PetExpS,\n";
        Game::ItemStaticData::InitStaticData(items, true);
    }
    // Adds an owned pet whose unique id is "u-" plus the item id, so a test should use each item
    // id once. The returned item is the very object in the account's list, which lets a test check
    // later that it was left alone.
    ItemPtr Pet(const std::string& itemId, const std::string& petId, int petClass, int level, float feeling) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->PetData = std::make_shared<Game::PetData>();
        item->PetData->PetID = petId;
        item->PetData->Class = petClass;
        item->PetData->FeelLevel = level;
        item->PetData->Feeling = feeling;
        Owned().push_back(item);
        Items().InitItemsMap();
        return item;
    }
    // Uses the same "u-" id scheme as Pet, with a count and no pet data.
    ItemPtr Stack(const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->Count = count;
        Owned().push_back(item);
        Items().InitItemsMap();
        return item;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
    // Runs frames until the engine's unscaled clock has moved on by the given time, so waits
    // follow engine time and not a fixed frame count.
    void StepSeconds(double seconds) {
        const double until = eng::Time::unscaledTime() + seconds;
        while (eng::Time::unscaledTime() < until)
            Step();
    }
    // An empty string stands for no pet shown, so a failed comparison prints a readable value
    // instead of dereferencing null.
    std::string ShownPet() const { return panel->_NowPetItem ? panel->_NowPetItem->PetID() : std::string(); }

    gc_test::ScreenScene scene;
    std::shared_ptr<gc_test::FakePetViewer> viewer;
    PetInfoUIControl* panel = nullptr;
};

// --- The affection bar ----------------------------------------------------------------------------------------

struct BarCase {
    const char* name;
    const char* loveRows; // null: the fixture's rows
    int level;
    // A running total over all levels, not the progress within the current one. The love row of
    // the previous level is therefore the zero point of the bar.
    float feeling;
    const char* text;
    float fill;
    bool max;
};

class PetFeelBarTest : public PetInfoPanelTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(PetFeelBarTest, TheBarShowsTheProgressThroughTheLevel) {
    // The replacement table has to be loaded before SetData, which fills the bar.
    if (GetParam().loveRows) Game::PetLoveLevelStaticData::InitStaticData(GetParam().loveRows, true);
    Pet("2001", "P2001", 0, GetParam().level, GetParam().feeling);
    panel->SetData("P2001");
    EXPECT_EQ(panel->BarText->text, GetParam().text);
    EXPECT_NEAR(panel->Bar->fillAmount(), GetParam().fill, 1e-4f);
    EXPECT_EQ(panel->MaxLevelObject->activeSelf(), GetParam().max);
}

// At level 2 the bar runs from 100 to 250, so 175 gives (175 - 100) / 150 = 0.5. A total of 50
// lies below that start and is held at 0 instead of going negative. With both rows at 100 the span
// is zero, and the bar must show 0% without dividing by it.
INSTANTIATE_TEST_SUITE_P(Bars, PetFeelBarTest,
                         ::testing::Values(BarCase{"HalfwayThroughLevelTwo", nullptr, 2, 175, "50%", 0.5f, false},
                                           BarCase{"AtTheCap", nullptr, 10, 3300, "MAX", 0, true},
                                           BarCase{"BelowThePreviousLevel", nullptr, 2, 50, "0%", 0, false},
                                           BarCase{"EqualLoveValuesGiveNoSpan", "LoveLevel,LoveValue\n1,100\n2,100\n",
                                                   2, 150, "0%", 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct FragmentCase {
    const char* name;
    int petClass;
    int owned;
    const char* text;
    float fill;
};

class PetFragmentTest : public PetInfoPanelTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(PetFragmentTest, TheFragmentRowShowsOwnedAgainstNeeded) {
    Pet("2001", "P2001", GetParam().petClass, 1, 0);
    // With zero owned no stack is added at all, so the panel has to cope with a missing item and
    // not just a count of 0.
    if (GetParam().owned > 0) Stack("2501", GetParam().owned);
    panel->SetData("P2001");
    EXPECT_EQ(panel->FragmentCountText->text, GetParam().text);
    EXPECT_NEAR(panel->FragmentBar->fillAmount(), GetParam().fill, 1e-4f);
}

// Class 0 needs 10 fragments, so 3 owned fill 3 / 10 = 0.3. Class 4 needs none; the ratio would be
// 0 / 0, and the bar is expected full instead.
INSTANTIATE_TEST_SUITE_P(Fragments, PetFragmentTest,
                         ::testing::Values(FragmentCase{"ThreeOfTen", 0, 3, "3/10", 0.3f},
                                           FragmentCase{"NoneNeededFillsTheBar", 4, 0, "0/0", 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Stepping through the pets --------------------------------------------------------------------------------

TEST_F(PetInfoPanelTest, SteppingLeftFromTheFirstPetShowsTheLastOnceEveryHalfSecondAndKeepsTheFateMode) {
    Pet("2001", "P2001", 1, 1, 0);
    Pet("2102", "P2002", 2, 1, 0);
    Pet("2103", "P2003", 1, 1, 0);
    std::vector<std::string> told;
    // Set before SetData on purpose: the later check finds only P2002 in the list, which shows
    // that SetData itself does not report a change.
    panel->onPetChange = [&](const std::string& id) { told.push_back(id); };
    panel->SetData("P2003");
    ASSERT_EQ(panel->_PetIDs, (std::vector<std::string>{"P2003", "P2001", "P2002"})) << "higher element first";
    panel->OnFateClick();
    ASSERT_EQ(panel->_PetFateStaticDataList.size(), 1u);

    // Waits longer than the 0.5 s click interval, so that the next step counts.
    StepSeconds(0.6);
    panel->OnChangePet(false);
    EXPECT_EQ(ShownPet(), "P2002") << "left of the first is the last";
    panel->OnChangePet(true);
    EXPECT_EQ(ShownPet(), "P2002") << "a second click within 0.5 s is ignored";
    EXPECT_EQ(told, std::vector<std::string>{"P2002"});
    EXPECT_EQ(panel->_NowMode, PetInfoUIControl::eSubMode::Fate);
    EXPECT_TRUE(panel->Fatebject->activeSelf());
    ASSERT_EQ(panel->_PetFateStaticDataList.size(), 1u) << "the new pet's fates";
    EXPECT_EQ(panel->_PetFateStaticDataList.front()->PetID, "P2002");

    // Without this second wait the step would be ignored like the one just above.
    StepSeconds(0.6);
    panel->OnChangePet(true);
    EXPECT_EQ(ShownPet(), "P2003") << "right of the last is the first";
}

TEST_F(PetInfoPanelTest, AFateWithAnEmptyPartnerEntryIsListedAndOneNamingAnUnknownPetIsNot) {
    // The partner list is split at the dash: F1 yields P2001 and an empty entry, F2 yields P2001
    // and P9999. The empty entry is tolerated, while the unknown id removes the whole fate.
    Game::PetFateStaticData::InitStaticData("FateID,FateName,FateInfo,PetID,PartnerID,Class,Awakening,FateSkill\n"
                                            "F1,N1,I1,P2001,P2001-,1,0,\nF2,N2,I2,P2001,P2001-P9999,1,0,\n",
                                            true);
    Pet("2001", "P2001", 1, 1, 0);
    panel->SetData("P2001");
    panel->OnFateClick();
    ASSERT_EQ(panel->_PetFateStaticDataList.size(), 1u);
    EXPECT_EQ(panel->_PetFateStaticDataList.front()->FateID, "F1");
    // Gives the scroll list a few frames to build its cells before one is looked up.
    Step(3);
    auto* cell = panel->FateLoopScrollRect->gameObject().GetComponentInChildren<Game::PetFateItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->PetFateIconList[0]->gameObject().activeSelf());
    EXPECT_FALSE(cell->PetFateIconList[1]->gameObject().activeSelf()) << "the empty entry takes no slot";
    EXPECT_FALSE(cell->MaskObject->activeSelf()) << "the first partner is owned at the fate's class";
}

// --- Breaking fragments ---------------------------------------------------------------------------------------

struct BreakCase {
    const char* name;
    int owned; // 0: no fragment item at all
    bool bulk;
    bool noBulkTimes;  // "RoleFragmentMultipleBreak" reads 0: a bulk break needs nothing
    const char* toast; // empty: the confirmation box instead
};

class PetBreakTest : public PetInfoPanelTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PetBreakTest, ABreakShortOfFragmentsToastsTheNeedAndAsksNothing) {
    if (GetParam().noBulkTimes)
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nRoleFragmentMultipleBreak,0,\n", true);
    Pet("2001", "P2001", 1, 1, 0);
    if (GetParam().owned > 0) Stack("2501", GetParam().owned);
    panel->SetData("P2001");
    panel->BreakFragment(GetParam().bulk);
    Step();
    // Tests the first character, so an empty string selects the confirmation box branch.
    if (*GetParam().toast) {
        EXPECT_EQ(Toasts(), std::vector<std::string>{GetParam().toast});
        EXPECT_TRUE(scene.BoxTexts().empty());
    } else {
        EXPECT_TRUE(Toasts().empty());
        ASSERT_EQ(scene.BoxTexts().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks the box
        // title and leaves its message open.
        EXPECT_EQ(scene.BoxTexts().front().rfind("Confirm|", 0), 0u);
    }
}

// A single break needs 20 and a bulk break 20 x 10 = 200, so 150 fragments fall short in bulk,
// while 25 are enough for a single one. In the last case the need is 20 x 0 = 0, yet the toast
// still appears, because no fragment item exists that could be broken.
INSTANTIATE_TEST_SUITE_P(Breaks, PetBreakTest,
                         ::testing::Values(BreakCase{"FifteenOfTwenty", 15, false, false, "need 20"},
                                           BreakCase{"BulkNeedsTenTimes", 150, true, false, "need 200"},
                                           BreakCase{"EnoughAsks", 25, false, false, ""},
                                           BreakCase{"NoFragmentItemAtANeedOfZero", 0, true, true, "need 0"}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The level-up page ----------------------------------------------------------------------------------------

struct PreviewCase {
    const char* name;
    const char* itemId;
    const char* levelNext;
    const char* percent;
    float lowerBar;
    float upperBar;
};

class PetLevelUpPreviewTest : public PetInfoPanelTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PetLevelUpPreviewTest, APickPreviewsTheLevelAndBothBarsOnACopy) {
    const auto pet = Pet("2001", "P2001", 0, 1, 40);
    const auto food = Stack(GetParam().itemId, 3);
    panel->SetData("P2001");
    panel->OpenAddExpUI();
    Game::PetAddExpUI& page = *panel->PetAddExpUI;
    // Enters one unit in the pick map directly, keyed by unique id, and then has the page
    // recompute its preview from that map.
    page._MaterialItemMap[food->UID()] = 1;
    page.ProcessAddExpItem();
    EXPECT_EQ(page.LevelNext->text, GetParam().levelNext);
    EXPECT_EQ(page.Level->text, "1");
    EXPECT_EQ(page.ExpText->text, GetParam().percent);
    EXPECT_NEAR(page.ExpBar->fillAmount(), GetParam().lowerBar, 1e-4f);
    EXPECT_NEAR(page.ExpNextBar->fillAmount(), GetParam().upperBar, 1e-4f);
    EXPECT_EQ(pet->PetData->FeelLevel, 1) << "only the copy levels";
    EXPECT_EQ(pet->PetData->Feeling, 40);
}

// The pet starts at level 1 with 40. Adding 70 gives 110, which passes 100 and reaches level 2
// with 10 of the next 150: 6.67%, shown cut to 6%. The lower bar is then 0, since the old progress
// belongs to the level left behind. Adding 30 gives 70 of 100, so the lower bar keeps the present
// 0.4 and the upper one shows 0.7.
INSTANTIATE_TEST_SUITE_P(Previews, PetLevelUpPreviewTest,
                         ::testing::Values(PreviewCase{"SeventyReachesLevelTwo", "2705", "2", "6%", 0, 10.0f / 150},
                                           PreviewCase{"ThirtyStaysAtLevelOne", "2703", "1", "70%", 0.4f, 0.7f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct OneKeyCase {
    const char* name;
    float feeling; // at level 9; the cap (10) is reached at 3200
    std::map<std::string, int> owned;
    std::map<std::string, int> picked;
};

class PetOneKeyTest : public PetInfoPanelTest, public ::testing::WithParamInterface<OneKeyCase> {};

TEST_P(PetOneKeyTest, TheLargestMaterialsAreTakenUntilTheNeedIsMet) {
    Pet("2001", "P2001", 0, 9, GetParam().feeling);
    for (const auto& [id, count] : GetParam().owned)
        Stack(id, count);
    panel->SetData("P2001");
    panel->OpenAddExpUI();
    panel->PetAddExpUI->OneKeyMaterial();
    std::map<std::string, int> picked;
    // The page keys its picks by unique id; they are translated to item ids so that the cases can
    // be written with table ids.
    for (const auto& [uid, units] : panel->PetAddExpUI->_MaterialItemMap)
        picked[Items().GetItemByUID(uid)->StaticID()] = units;
    EXPECT_EQ(picked, GetParam().picked);
    EXPECT_EQ(panel->PetAddExpUI->LevelNext->text, "10");
}

// At 3100 the need is 100: one 60 is too little and two give 120, so no 30 is touched. At 3080 the
// need is 120, which two 60s meet exactly, so the third stays unpicked.
INSTANTIATE_TEST_SUITE_P(
    Picks, PetOneKeyTest,
    ::testing::Values(OneKeyCase{"TwoSixtiesCoverAHundred", 3100, {{"2704", 2}, {"2703", 5}}, {{"2704", 2}}},
                      OneKeyCase{"NoUnitBeyondTheNeed", 3080, {{"2704", 3}}, {{"2704", 2}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PetInfoPanelTest, ConfirmingWithNothingPickedSendsNothing) {
    Pet("2001", "P2001", 0, 1, 40);
    panel->SetData("P2001");
    panel->OpenAddExpUI();
    panel->PetAddExpUI->OnAddExp();
    // Leaves some frames for a request to go out, so that the empty list means none was made.
    Step(5);
    EXPECT_TRUE(SentTo(Game::PetManager::AddPetExpRoute).empty());
}

// --- The class-up page ----------------------------------------------------------------------------------------

class PetClassUpTest : public PetInfoPanelTest {
protected:
    void SetUp() override {
        PetInfoPanelTest::SetUp();
        // Every class step of P2001 has a passive; class 1 asks for P2002's fragments (the Pet row asks for 2501).
        Game::PetClassRefrenceStaticData::InitStaticData(
            "ID,Class,MaxLv,FragmentID,FragmentCount,material_1,cost_1,CostMoney,NowStars,VersionControl,"
            "PassiveInfoTitle,PassiveInfo,UnAwakeAttribute,UnAwakeAttrRate\n"
            "P2001,0,10,2501,10,,0,1000,1,,T0,P0,ATTR_PET_2001,0.2\nP2001,1,20,2512,20,,0,2000,2,,T1,P1,ATTR_PET_2001,"
            "0.4\n"
            "P2001,2,30,2501,30,,0,4000,3,,T2,P2,ATTR_PET_2001,0.6\nP2001,3,40,2501,40,,0,8000,4,,T3,P3,ATTR_PET_2001,"
            "0.8\n"
            "P2001,4,50,,0,,0,0,5,99,T4,P4,ATTR_PET_2001,1\n",
            true);
    }
};

TEST_F(PetClassUpTest, PassivesAreColouredAgainstTheNextClassWithTheFlashBehindIt) {
    Pet("2001", "P2001", 1, 1, 0);
    panel->SetData("P2001");
    panel->OpenAddClassUI();
    Game::PetAddClassUI& page = *panel->PetAddClassUI;
    const auto* colours = page.gameObject().GetComponent<Game::CustomColor>();
    ASSERT_NE(colours, nullptr);
    // Colour indexes for a pet of class 1: rows 0 and 1 are reached and use 2, row 2 is the next
    // step and uses 1, the rows beyond use 0.
    const int expected[] = {2, 2, 1, 0, 0};
    ASSERT_EQ(page.PassiveInfoList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const eng::Color got = page.PassiveInfoList[i]->AttrValue_1->color;
        const eng::Color want = colours->At(expected[i]);
        // Alpha is left out of the comparison; only the hue has to match.
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << "row " << i;
    }
    eng::GameObject& next = page.PassiveInfoList[2]->gameObject();
    ASSERT_EQ(page.FlashObject->parent(), &next);
    EXPECT_EQ(next.Child(0), page.FlashObject.Get()) << "behind the row's content";
    EXPECT_TRUE(page.FlashObject->activeSelf());
}

TEST_F(PetClassUpTest, FragmentsOfTheClassRowDoNotStandInForThePetRows) {
    Pet("2001", "P2001", 1, 1, 0);
    // The stacks pull apart the two sources of the need: 30 of 2512 satisfy the class row's 20,
    // while 5 of 2501 are too few for the Pet row. The page therefore reads as enough, but the
    // click ends in the shortage box.
    Stack("2512", 30);
    Stack("2501", 5);
    panel->SetData("P2001");
    panel->OpenAddClassUI();
    EXPECT_EQ(panel->PetAddClassUI->FragmentText->text, "30/20") << "the page counts the class row's fragments";
    panel->PetAddClassUI->OnAddClass();
    Step();
    EXPECT_EQ(scene.BoxTexts(), std::vector<std::string>{"Msg|short"});
    Step(5);
    EXPECT_TRUE(SentTo(Game::PetManager::AddClassRoute).empty());
}

} // namespace

// --- The paid reset of the head touches -----------------------------------------------------------------------

struct ResetCase {
    const char* name;
    int resetCount; // the limit is 3 and the price 50
    int gold;
    std::vector<std::string> boxes;
};

class PetTouchResetTest : public PetInfoPanelTest, public ::testing::WithParamInterface<ResetCase> {
protected:
    // The count is static and outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { Game::PetManager::ResetCount = 0; }
};

TEST_P(PetTouchResetTest, TheResetAsksOnlyBelowTheLimitAndSaysWhenTheGoldIsShort) {
    Game::PetManager::ResetCount = GetParam().resetCount;
    Info().SetGold(GetParam().gold);
    panel->Puppet->OnResetPetTouchHead();
    Step();
    EXPECT_EQ(scene.BoxTexts(), GetParam().boxes);
    Step(5);
    EXPECT_TRUE(SentTo(Game::PetManager::ResetTouchHeadRoute).empty()) << "nothing is sent before a yes";
}

// The limit is checked before the gold: at 3 resets even 300 gold opens no box. With 49 gold, one
// below the price, the box offers a purchase instead of the reset. The messages appear as bare
// keys because the fixture's texts define the title but not these entries.
INSTANTIATE_TEST_SUITE_P(
    Resets, PetTouchResetTest,
    ::testing::Values(ResetCase{"AtTheLimitNothingShows", 3, 300, {}},
                      ResetCase{"GoldShortOffersToBuy", 0, 49, {"Confirm|UI_MsgBox_GoldNotEnoughConfirmBuy"}},
                      ResetCase{"OtherwiseAsksWithThePrice", 0, 300, {"Confirm|UI_Pet_ResetTouchHead_Check"}}),
    [](const auto& p) { return std::string(p.param.name); });
