/*
 * Checks the adventure map from its tables up to what the player sees: chapter cards with their
 * lock, marks and stars, the strip of each area, and the panel of star rewards. Each test calls
 * Ready to set up an account and small tables, adds stage records or claimed steps to the account,
 * and then opens the screen, which reads them. What is added later shows only after the list is
 * made again. The star tests also ask ClassStarStrip and ClassStars directly, as the numbers on
 * screen depend on the same records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "progression/LobbyReturn.h"
#include "progression/StageControl.h"
#include "progression/StageScreenTest.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/map/ClassStars.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/map/SceneClassStarRewardInfo.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AdventureListObject;
using Game::AdventureListUIControl;
using Type = Game::SceneStaticData::eType;

// Chapter 1: normal stages 11 to 14, Story 15, elite 16. Chapters 2 to 5: one normal stage each. Chapter 7: ten
// normal stages (30 stars). Side-story chapters 101 and 102 of area A1, with one stage each.
constexpr const char* kScenes = "ID,ClassID,Name,SceneType\n"
                                "11,1,S11,1\n12,1,S12,1\n13,1,S13,1\n14,1,S14,1\n15,1,S15,4\n16,1,S16,2\n"
                                "21,2,S21,1\n31,3,S31,1\n41,4,S41,1\n51,5,S51,1\n"
                                "701,7,S,1\n702,7,S,1\n703,7,S,1\n704,7,S,1\n705,7,S,1\n706,7,S,1\n707,7,S,1\n"
                                "708,7,S,1\n709,7,S,1\n710,7,S,1\n711,7,S,2\n801,8,S801,4\n"
                                "1011,101,S1011,101\n1021,102,S1021,101\n";
// Chapters 7 and 8 have stages above but no row here, so the map does not list them; they serve
// only the star rewards.
constexpr const char* kChapters = "ClassID,AreaID,TitleKey,SubTitleKey,Bg,StoryBg,VersionControls\n"
                                  "1,,T1,U1,B1,,\n2,,T2,U2,B2,,\n3,,T3,U3,B3,,\n4,,T4,U4,B4,,\n5,,T5,U5,B5,,\n"
                                  "101,A1,T101,U101,B101,,\n102,A1,T102,U102,B102,,\n";
// No chapter names A0. The chapters with an empty AreaID form the main list, which is looked up by
// the empty string.
constexpr const char* kTwoAreas = "AreaID,TitleKey,VersionControls\nA0,UI_Area_Main,\nA1,UI_Area_Side,\n";
// Type 1 is the normal row and 2 the elite one. A step of 0 stars without drops is unused. Chapter
// 2 has no row and so no star strip, while chapter 8 has one although its only stage is a story
// stage. MIX is used by one step only, so a test can fill it with its own drops.
constexpr const char* kRewards = "ClassID,Type,Step1_Star,Step1_DropIDs,Step1_ShowDropIDs,Step2_Star,Step2_DropIDs,"
                                 "Step2_ShowDropIDs,Step3_Star,Step3_DropIDs,Step3_ShowDropIDs\n"
                                 "1,1,3,D,D,6,D,D,12,D,D\n1,2,3,D,D,0,,,0,,\n7,1,10,D,D,20,D,D,30,MIX,MIX\n"
                                 "8,1,3,D,D,6,D,D,9,D,D\n";

// The map over the chapters above, with an account without records.
class AdventureMapTest : public gc_test::StageScreenTest {
protected:
    // The small tables are read after the account is ready, with a forced read, so they are the
    // ones in effect when a screen opens. The result must be asserted, since a failed account
    // leaves the tables unread.
    bool Ready(const char* areas = kTwoAreas) {
        if (!ReadyAccount()) return false;
        Game::SceneStaticData::InitStaticData(kScenes, true);
        Game::SceneClassStaticData::InitStaticData(kChapters, true);
        Game::SceneAreaStaticData::InitStaticData(areas, true);
        Game::SceneClassStarRewardStaticData::InitStaticData(kRewards, true);
        return true;
    }
    // Marks steps as claimed directly in the account, without a request. Steps count from 1, and
    // the type tells the normal from the elite row.
    static void Claimed(const std::string& classId, int type, std::vector<int> steps) {
        auto record = std::make_shared<Game::ClassStarData>();
        record->ClassID = classId;
        record->Type = type;
        record->GetRewards = std::move(steps);
        Account().ClassStarList.push_back(record);
    }
    // The extra steps give the map time to build its cards, which the tests look up right after
    // this call.
    AdventureListUIControl* OpenMap() {
        AdventureListUIControl::ShowPanel(nullptr, nullptr);
        auto* map = OpenedPanel<AdventureListUIControl>(true);
        Step(3);
        return map;
    }
    // The card of the chapter on the strip now shown, or null.
    AdventureListObject* Card(const std::string& classId) {
        auto* map = engine->FindObjectOfType<AdventureListUIControl>(true);
        if (!map) return nullptr;
        // Entries can be empty or hold a card without a chapter yet, so both are checked before
        // the ID is compared.
        for (auto& [index, card] : map->ObjectMap)
            if (card && card->StaticData() && card->StaticData()->ClassID == classId) return card.Get();
        return nullptr;
    }
    // Looks at the object's own active flag, so an object switched on below a hidden parent still
    // counts as shown. A reference that is not set counts as hidden.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
};

// ---- the chapter card ----

struct CardCase {
    const char* name;
    // Pairs of stage ID and stars, one digit for each star: "110" is two stars, and "000" is a
    // stage with a record but no star.
    std::vector<std::pair<const char*, const char*>> records;
    std::vector<int> claimedNormal; // claimed steps of chapter 1's normal row
    const char* stars;
    bool locked, isNew, cleared, remind;
};

class AdventureCardTest : public AdventureMapTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(AdventureCardTest, TheCardShowsLockMarksAndStarsOfTheNormalStages) {
    ASSERT_TRUE(Ready());
    for (const auto& [scene, stars] : GetParam().records)
        Record(scene, stars);
    // Claimed steps go in before the map opens, as the reminder mark is read from them when the
    // card is made.
    if (!GetParam().claimedNormal.empty()) Claimed("1", 1, GetParam().claimedNormal);
    ASSERT_NE(OpenMap(), nullptr);
    AdventureListObject* card = Card("1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject().name(), "StageClass_1");
    EXPECT_EQ(card->StarText->text, GetParam().stars);
    EXPECT_EQ(Shown(card->LockObj), GetParam().locked);
    EXPECT_EQ(Shown(card->NewObj), GetParam().isNew);
    EXPECT_EQ(Shown(card->ClearObj), GetParam().cleared);
    EXPECT_EQ(Shown(card->RemindObj), GetParam().remind);
}

// The total of 12 is three stars for each of the four normal stages; Story stage 15 and elite
// stage 16 add nothing. A record of either kind of result unlocks the chapter, and it stays new
// while no normal stage has a star. Three normal stars reach the first step and raise the reminder
// until that step is claimed. In the last case the three elite stars reach the elite row's first
// step, yet the mark stays off, as the two normal stars fall short of 3.
INSTANTIATE_TEST_SUITE_P(
    Cards, AdventureCardTest,
    ::testing::Values(
        CardCase{"NoRecordsLocked", {}, {}, "0/12", true, false, false, false},
        CardCase{"AllNormalAtThreeStarsCleared",
                 {{"11", "111"}, {"12", "111"}, {"13", "111"}, {"14", "111"}},
                 {1, 2, 3},
                 "12/12",
                 false,
                 false,
                 true,
                 false},
        CardCase{"OnlyTheStoryRecordOpenAndNew", {{"15", "000"}}, {}, "0/12", false, true, false, false},
        CardCase{"AStoryPassedDoesNotCount", {{"15", "111"}, {"11", "000"}}, {}, "0/12", false, true, false, false},
        CardCase{"NormalStarsReachAStepRaiseTheMark", {{"11", "111"}}, {}, "3/12", false, false, false, true},
        CardCase{"AClaimedStepDoesNotRaiseIt", {{"11", "111"}}, {1}, "3/12", false, false, false, false},
        CardCase{"EliteStarsDoNotRaiseIt", {{"11", "110"}, {"16", "111"}}, {}, "2/12", false, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdventureMapTest, AnOpenCardOpensTheStageListOnItsChapterAndALockedCardDoesNothing) {
    ASSERT_TRUE(Ready());
    // One record in chapter 2 unlocks that chapter and leaves chapter 3 locked.
    Record("21", "100");
    ASSERT_NE(OpenMap(), nullptr);
    ASSERT_NE(Card("3"), nullptr);
    Card("3")->OnClick();
    Step(3);
    // Checked after stepping, so a list that opened with a delay would also be caught.
    EXPECT_EQ(engine->FindObjectOfType<Game::AdventureSubListUIControl>(true), nullptr);
    Card("2")->OnClick();
    auto* list = OpenedPanel<Game::AdventureSubListUIControl>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SelectClassID, "2");
}

// ---- the map ----

TEST_F(AdventureMapTest, TheMapCentresTheLastChapterWithARecordAndANewPlayerTheFirst) {
    ASSERT_TRUE(Ready());
    AdventureListUIControl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // With no record at all the first chapter is centred, even though its card is locked.
    EXPECT_EQ(map->GetCenterScrollRect("")->_NowTargetIndex, 0);
    ASSERT_NE(Card("1"), nullptr);
    EXPECT_TRUE(Card("1")->Select());

    for (const char* scene : {"11", "21", "31"})
        Record(scene, "100");
    // The map is already open, so the new records count only once the list is made again.
    map->CreateList("");
    // Indices count from 0: records in chapters 1 to 3 lead to index 2, which is chapter 3.
    EXPECT_EQ(map->GetStartIndex(), 2);
    EXPECT_EQ(map->GetCenterScrollRect("")->_NowTargetIndex, 2);
    Step(2);
    // The cards are looked up again after the rebuild instead of using pointers from before it.
    ASSERT_NE(Card("3"), nullptr);
    ASSERT_NE(Card("2"), nullptr);
    EXPECT_TRUE(Card("3")->Select());
    EXPECT_FALSE(Shown(Card("3")->DisableObj));
    EXPECT_FALSE(Card("2")->Select());
    EXPECT_TRUE(Shown(Card("2")->DisableObj));
}

TEST_F(AdventureMapTest, OneAreaHidesTheButtonsAndListsTheChaptersWithoutArea) {
    // A single area leaves nothing to choose between. Although that area is A1, the list still
    // holds chapters 1 to 5, whose AreaID is empty, and not 101 and 102.
    ASSERT_TRUE(Ready("AreaID,TitleKey,VersionControls\nA1,UI_Area_Side,\n"));
    AdventureListUIControl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Screen().IsVisible("AdventureListUIControl/AreaButtonBar"));
    EXPECT_TRUE(map->AreaButtons().empty());
    ASSERT_EQ(map->ClassDataList.size(), 5u);
    EXPECT_EQ(map->ClassDataList.front()->ClassID, "1");
}

TEST_F(AdventureMapTest, EachAreaKeepsItsOwnStripAndChoosingTheListedAreaDoesNothing) {
    ASSERT_TRUE(Ready());
    AdventureListUIControl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Screen().IsVisible("AdventureListUIControl/AreaButtonBar"));
    ASSERT_EQ(map->AreaButtons().size(), 2u);
    // Kept from before the switch, to show that the main strip is hidden and not destroyed or
    // reused for the other area.
    Game::CenterScrollRect* mainStrip = map->GetCenterScrollRect("");

    ASSERT_TRUE(Screen().Press(*map->AreaButtons()[1]));
    Step(2);
    ASSERT_EQ(map->ClassDataList.size(), 2u);
    EXPECT_EQ(map->nowAreaID, "A1");
    EXPECT_TRUE(map->isOutcast);
    EXPECT_TRUE(Shown(map->ResetTimeObj));
    EXPECT_EQ(mainStrip->gameObject().name(), "ScrollView_");
    EXPECT_FALSE(mainStrip->gameObject().activeSelf());
    Game::CenterScrollRect* sideStrip = map->GetCenterScrollRect("A1");
    EXPECT_NE(sideStrip, mainStrip);
    EXPECT_EQ(sideStrip->gameObject().name(), "ScrollView");
    ASSERT_NE(Card("102"), nullptr);

    // The listed area again: no new list, so the chapter centred by hand stays centred.
    sideStrip->ProcessCenter(1, true);
    ASSERT_TRUE(Screen().Press(*map->AreaButtons()[1]));
    Step(2);
    // Without records a new list would centre index 0 again, so index 1 shows that none was made.
    EXPECT_EQ(sideStrip->_NowTargetIndex, 1);
    EXPECT_TRUE(Card("102")->Select());
}

TEST_F(AdventureMapTest, TheSideStoryCountdownShowsZeroOnceTheAreaHasEnded) {
    ASSERT_TRUE(Ready());
    // A reference into the manager's own map, so the end time can be moved while the screen is
    // open.
    auto& ends = Game::GameControl::Existing()->AccountManager->ActivityManager->OutcastEndTimeMap;
    ends["A1"] = Game::TimeHelper::NowTime().AddSeconds(3600);
    AdventureListUIControl* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->OnClickAreaButton("A1");
    Step(2);
    EXPECT_FALSE(map->ResetTime->text.empty());
    EXPECT_NE(map->ResetTime->text, "00:00");

    // Five seconds in the past must read as zero and not as a negative time.
    ends["A1"] = Game::TimeHelper::NowTime().AddSeconds(-5);
    // Makes the text due for an update at once, so that two steps are enough to see the new end
    // time.
    map->LastUpdateTime = 0;
    Step(2);
    EXPECT_EQ(map->ResetTime->text, "00:00");
}

// ---- star counts ----

class StarRewardTest : public AdventureMapTest {
protected:
    // 24 normal stars in chapter 7 (and 3 elite ones), its step 1 claimed.
    bool ReadyWithTwentyFourStars() {
        // Eight of the ten normal stages with three stars each give 24. The elite stars must not
        // be added to them, and the claimed step belongs to the normal row.
        if (!Ready()) return false;
        for (const char* scene : {"701", "702", "703", "704", "705", "706", "707", "708"})
            Record(scene, "111");
        Record("711", "111");
        Claimed("7", 1, {1});
        return true;
    }
    // Opens the panel for one step of chapter 7. Stage 701 is a normal stage and so selects the
    // normal row. The callback is meant for a successful claim, and a test can count its calls.
    Game::SceneClassStarRewardInfo* OpenStep(int step, std::function<void()> onClaimed = nullptr) {
        Game::SceneClassStarRewardInfo::OpenStep("7", Game::SceneStaticData::GetStaticData("701"), step,
                                                 std::move(onClaimed));
        auto* panel = OpenedPanel<Game::SceneClassStarRewardInfo>();
        Step(2);
        return panel;
    }
};

TEST_F(StarRewardTest, StepsOfTenTwentyAndThirtyWithTwentyFourStarsAndStepOneClaimed) {
    ASSERT_TRUE(ReadyWithTwentyFourStars());
    const auto strip = Game::ClassStarStrip::For("7", Game::SceneStaticData::GetStaticData("705"));
    ASSERT_TRUE(strip.shown);
    EXPECT_EQ(strip.text, "24/30");
    // 24 of 30 stars.
    EXPECT_FLOAT_EQ(strip.fill, 0.8f);
    EXPECT_EQ(std::vector<int>(strip.stepStars, strip.stepStars + 3), (std::vector<int>{10, 20, 30}));
    // Only the claimed first step has its lid off; the others keep it whether or not they can be
    // claimed.
    EXPECT_EQ(std::vector<bool>(strip.lid, strip.lid + 3), (std::vector<bool>{false, true, true}));
    // Step 1 is already claimed, step 2 needs 20 of the 24 stars and is open to claim, and step 3
    // needs 30.
    EXPECT_EQ(std::vector<bool>(strip.canOpen, strip.canOpen + 3), (std::vector<bool>{false, true, false}));

    auto* panel = OpenStep(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->StarCountText->text, "24/30");
    // Step 3 is six stars short, so its claim button is covered, but it is not marked as received.
    EXPECT_TRUE(Shown(panel->HideButton));
    EXPECT_FALSE(Shown(panel->GetedObj));
    panel->Show("again", Game::SceneClassStarRewardStaticData::GetStaticData("7", Type::Normal), 1);
    // The same panel is shown again for step 1. The count stops at what the step needs, so 24
    // stars read as 10 of 10.
    EXPECT_EQ(panel->StarCountText->text, "10/10");
    EXPECT_TRUE(Shown(panel->GetedObj));
    EXPECT_FALSE(panel->GetButton->gameObject().activeSelf());
}

TEST_F(StarRewardTest, TooFewStarsClaimNothingAndSendNothing) {
    ASSERT_TRUE(ReadyWithTwentyFourStars());
    int claims = 0;
    auto* panel = OpenStep(3, [&claims] { ++claims; });
    ASSERT_NE(panel, nullptr);
    panel->OnClick(); // covered: the claim button does nothing
    // Calls the claim without the panel, so the star check must also hold there and not only in
    // the button.
    Game::SceneClassStarRewardInfo::Claim("7", Type::Normal, 3, {}, [&claims] { ++claims; });
    Step(3);
    // No connection display after three steps means that no request is waiting for a reply.
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_EQ(claims, 0);
    EXPECT_FALSE(Game::ClassStars::Claimed(Account(), "7", Type::Normal, 3));
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(StarRewardTest, TheRewardsListCurrencyFirstByHighQualityThenItemsFromLowQuality) {
    ASSERT_TRUE(ReadyWithTwentyFourStars());
    // Type 1 is currency and type 7 an item; the colour is the quality that the order depends on.
    Game::ItemStaticData::InitStaticData("ID,TYPE,Color\n1,1,1\n50,1,3\n7001,7,1\n7002,7,1\n7003,7,2\n", true);
    // The rows are deliberately out of order, and equal minimum and maximum give fixed amounts.
    Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                             "MIX,Item,7003,1,1,1,1\nMIX,Item,1,1,1,500,500\n"
                                             "MIX,Item,7002,1,1,2,2\nMIX,Item,50,1,1,20,20\n"
                                             "MIX,Item,7001,1,1,3,3\n",
                                             true);
    auto* panel = OpenStep(3);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> order;
    for (const auto& item : panel->ItemDataList)
        order.push_back(item->StaticID() + "x" + std::to_string(item->Count));
    // Currency 50 has colour 3 and comes before currency 1 with colour 1. Among the items the
    // order turns round: 7001 and 7002 with colour 1 come before 7003 with colour 2, and equal
    // colours go by ID, since 7002 stands before 7001 in the drop table.
    EXPECT_EQ(order, (std::vector<std::string>{"50x20", "1x500", "7001x3", "7002x2", "7003x1"}));
}

TEST_F(StarRewardTest, AChapterWithoutStarsOfTheKindShowsAnEmptyBar) {
    ASSERT_TRUE(Ready());
    // A record of a story stage, which belongs to the normal kind but adds no stars to it. The
    // strip is therefore shown, with nothing to collect.
    Record("801", "000");
    const auto strip = Game::ClassStarStrip::For("8", Game::SceneStaticData::GetStaticData("801"));
    ASSERT_TRUE(strip.shown);
    EXPECT_EQ(strip.kind, Type::Normal);
    EXPECT_EQ(strip.text, "0/0");
    EXPECT_FLOAT_EQ(strip.fill, 0.0f);
    // Without a stage there is no kind to choose a reward row by, so the strip stays hidden.
    EXPECT_FALSE(Game::ClassStarStrip::For("8", nullptr).shown);
    // Chapter 2 has a valid stage but no reward row, which hides the strip as well.
    EXPECT_FALSE(Game::ClassStarStrip::For("2", Game::SceneStaticData::GetStaticData("21")).shown);
}

// Only types 2, 101 and 102 have a kind other than Normal; story type 4 and the types 3 and 103
// fall back to it.
TEST(ClassStarsTest, TheRewardKindOfAStageAndTheFillWithoutAvailableStars) {
    Game::SceneStaticData stage;
    const std::vector<std::pair<const char*, Type>> kinds = {{"1", Type::Normal},
                                                             {"4", Type::Normal},
                                                             {"2", Type::Elite},
                                                             {"3", Type::Normal},
                                                             {"101", Type::SideStoryNormal},
                                                             {"102", Type::SideStoryElite},
                                                             {"103", Type::Normal}};
    for (const auto& [type, kind] : kinds) {
        stage.SceneType = type;
        EXPECT_EQ(Game::ClassStars::RewardKind(stage), kind) << type;
    }
    // No stars available would mean a division by zero, so the fill is 0 even with 5 stars
    // collected.
    EXPECT_FLOAT_EQ(Game::ClassStars::Fill(5, 0), 0.0f);
}

} // namespace
