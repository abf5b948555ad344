/*
 * Binds item records to an icon and checks the picture, frame, count, level, stars and marks that
 * result, then the click and hold behaviour. Pictures arrive asynchronously: a bind only asks for
 * them, and a test decides with Deliver or DeliverAll when and in which order they come, which is
 * how late answers are tried out. Binding again reuses the same icon, so many tests bind twice to
 * see that nothing of the first item stays. The timing tests advance frames by hand and compare
 * the moments at which the handlers were called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "IconFixture.h"
#include "activities/data/RewardItem.h"
#include "core/MiscSetting.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/IconStarControl.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "equipment/data/EquipData.h"
#include "presentation/EffectControl.h"
#include "runes/data/RuneData.h"
#include "support/client/FakeSettings.h"

namespace icon_test {

using Game::ItemIconControl;

// The text and its holder are checked apart, because the text can be filled in while the holder
// that would show it is hidden.
struct CountCase {
    const char* name;
    const char* itemId;
    int count;
    bool alwaysShow;
    const char* text;
    bool holderShown;
};

class IconCountTest : public IconTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(IconCountTest, ShowsTheCountOnlyWhenItSaysMoreThanOneOfAnItemThatCounts) {
    const CountCase& c = GetParam();
    ItemIconControl* icon = MakeIcon();
    ASSERT_NE(icon, nullptr);
    // Set before the bind, since SetItemData is what decides whether the holder shows.
    icon->IsAlwaysShowCount = c.alwaysShow;
    icon->SetItemData(Item(c.itemId, c.count));
    EXPECT_EQ(icon->Count->text, c.text);
    EXPECT_EQ(Shown(icon->CountObject), c.holderShown);
}

// Counts of 0 and 1 leave the text empty. Equipment with 3 gets its text but keeps the holder
// hidden unless the count is asked for with IsAlwaysShowCount.
INSTANTIATE_TEST_SUITE_P(Counts, IconCountTest,
                         ::testing::Values(CountCase{"StackableZero", "7001", 0, false, "", false},
                                           CountCase{"StackableOne", "7001", 1, false, "", false},
                                           CountCase{"StackableTwo", "7001", 2, false, "2", true},
                                           CountCase{"EquipmentThree", "2001", 3, false, "3", false},
                                           CountCase{"EquipmentThreeAskedFor", "2001", 3, true, "3", true},
                                           CountCase{"PointCurrencyThree", "1", 3, false, "3", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// A plain test on the parameterized fixture: it runs once and must not call GetParam, which has no
// value here.
TEST_F(IconCountTest, AnUnknownItemGivesABlankIconWithItsButtonDisabled) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("7001", 5));
    DeliverAll();
    // The picture has to be visible first, or the checks for a blank icon below would prove
    // nothing.
    ASSERT_TRUE(Shown(icon->Icon));
    icon->SetItemData(Item("nope"));
    EXPECT_FALSE(Shown(icon->Icon));
    EXPECT_FALSE(Shown(icon->ColorFrame));
    EXPECT_FALSE(Shown(icon->CountObject));
    EXPECT_FALSE(icon->Button->enabled());
    EXPECT_TRUE(static_cast<bool>(icon->OnClick())); // the handler stays as it was
}

TEST_F(IconTest, APictureOfAnEarlierBindingThatArrivesLateIsDropped) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("2001"));
    icon->SetItemData(Item("7001", 4));
    // The result 1 says that the sword's request was still open and got its answer. The icon
    // ignores it because it has been bound to the ore since then.
    EXPECT_EQ(Deliver("Icon/Item/Sword"), 1);
    EXPECT_FALSE(Shown(icon->Icon));
    EXPECT_NE(icon->Icon->sprite, "Icon/Item/Sword");
    EXPECT_EQ(Deliver("Icon/Item/Ore"), 1);
    EXPECT_TRUE(Shown(icon->Icon));
    // The frame becomes visible together with the picture that belongs to the current item.
    EXPECT_TRUE(Shown(icon->ColorFrame));
    EXPECT_EQ(icon->Icon->sprite, "Icon/Item/Ore");
}

TEST_F(IconTest, AnItemWithoutAPictureShowsNoFrameEither) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("7002", 2));
    // All requests are answered here, so the icon is not merely waiting: without a picture both it
    // and its frame stay hidden for good.
    DeliverAll();
    EXPECT_FALSE(Shown(icon->Icon));
    EXPECT_FALSE(Shown(icon->ColorFrame));
    EXPECT_EQ(icon->ColorFrame->sprite, "Icon/Item/UI00_IconBox_01BG_02"); // the frame picture is still set
}

struct LevelCase {
    const char* name;
    const char* itemId;
    int level; // -1: no level shown
};

class IconLevelTest : public IconTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(IconLevelTest, ShowsTheLevelThatFitsTheKindOfItem) {
    auto item = Item(GetParam().itemId);
    // The record carries equipment, rune and pet data at once, with the different levels 7, 4 and
    // 9. The number shown therefore tells which of them was chosen for the kind of item, and the
    // material must ignore all three.
    item->EquipData = std::make_shared<Game::EquipData>();
    item->EquipData->Level = 7;
    item->RuneData = std::make_shared<Game::RuneData>();
    item->RuneData->Level = 4;
    item->PetData = std::make_shared<Game::PetData>();
    item->PetData->PetID = "P1";
    item->PetData->Class = 2;
    item->PetData->FeelLevel = 9;
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(item);
    EXPECT_EQ(Shown(icon->LevelObject), GetParam().level >= 0);
    if (GetParam().level >= 0) {
        EXPECT_EQ(icon->ItemLvText->text, std::to_string(GetParam().level));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, IconLevelTest,
                         ::testing::Values(LevelCase{"RuneShowsItsRuneLevel", "4001", 4},
                                           LevelCase{"EquipmentShowsItsLevel", "2001", 7},
                                           LevelCase{"PetShowsItsAffectionLevel", "3001", 9},
                                           LevelCase{"MaterialShowsNone", "7001", -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(IconTest, APetShowsItsClassStarsOutOfThePetsLimitOnAStripMadeOnce) {
    auto settings = std::make_shared<Game::MiscSetting>();
    settings->Stars = {"Star_On", "Star_Off"};
    // Installed before the bind, because the strip takes its star pictures from this setting.
    gc_test::UseSetting<Game::MiscSetting>(settings);
    auto pet = Item("3001");
    pet->PetData = std::make_shared<Game::PetData>();
    pet->PetData->PetID = "P1";
    pet->PetData->Class = 2;
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(pet);
    ASSERT_TRUE(icon->IconStarControl);
    Game::IconStarControl* strip = icon->IconStarControl.Get();
    int lit = 0;
    int shown = 0;
    for (const auto& star : strip->DisableStarList) {
        // Hidden stars are skipped, so a lit picture left on one of them does not count.
        if (!star->gameObject().activeSelf()) continue;
        ++shown;
        if (star->overrideSprite == "Star_On") ++lit;
    }
    // Class counts from zero: class 2 lights three stars.
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(shown, 5); // the strip has five stars; the limit of 6 shows them all

    icon->SetItemData(Item("7001", 2)); // no stars: the same strip shows none
    EXPECT_EQ(icon->IconStarControl.Get(), strip);
    for (const auto& star : strip->DisableStarList)
        EXPECT_FALSE(star->gameObject().activeSelf());
    // Together with the unchanged pointer this shows that the second bind made no further strip
    // under the anchor.
    EXPECT_EQ(icon->IconStarAnchor->ChildCount(), 1u);
}

TEST_F(IconTest, TheElementBadgeIsHiddenAfterEveryBindEvenForASkillItem) {
    ItemIconControl* icon = MakeIcon();
    // Turned on by hand, so that finding it hidden afterwards proves that the bind switched it
    // off. Its sprite is set all the same.
    icon->ElementImage->gameObject().SetActive(true);
    icon->SetItemData(Item("5001"));
    DeliverAll();
    EXPECT_EQ(icon->ElementImage->sprite, "Icon/Item/ability/UI00_Icon_attr_10"); // fire
    EXPECT_FALSE(Shown(icon->ElementImage));
}

TEST_F(IconTest, ASkillItemWithoutASkillRowLogsAndShowsNoElement) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("5002"));
    DeliverAll();
    // The message says that 5002 is marked as a skill but has no skill data. The bind logs this
    // and carries on without an element picture.
    EXPECT_TRUE(log.HasError("5002 被標記成技能卻找不到技能資料請檢察"));
    EXPECT_TRUE(icon->ElementImage->sprite.empty());
}

TEST_F(IconTest, MarksFollowTheRecordAndEveryBindHidesTheScreenMarks) {
    ItemIconControl* icon = MakeIcon();
    // These two marks are set by the screen and not by the item record, so they are switched on
    // here to show that a bind resets them.
    icon->Select->SetActive(true);
    icon->Remind->gameObject().SetActive(true);
    auto sword = Item("2001");
    // Each of the three fields drives its own mark: IsNew the new text, IsLock the lock and a
    // filled EquipRoleID the equipped sign.
    sword->IsNew = true;
    sword->IsLock = true;
    sword->EquipRoleID = "R100";
    icon->SetItemData(sword);
    EXPECT_FALSE(Shown(icon->Select));
    EXPECT_FALSE(Shown(icon->Remind));
    EXPECT_TRUE(Shown(icon->NewTextObj));
    EXPECT_TRUE(Shown(icon->LockObject));
    EXPECT_TRUE(Shown(icon->Equiping));
    EXPECT_TRUE(Shown(icon->Exclusive)); // its class row names an exclusive role
    EXPECT_TRUE(Shown(icon->FlashAnimator));
    // The helmet goes onto the same icon, so the marks that the sword turned on have to be taken
    // down again.
    icon->SetItemData(Item("2002"));
    EXPECT_FALSE(Shown(icon->Exclusive));
    EXPECT_FALSE(Shown(icon->FlashAnimator));
    icon->SetItemData(Item("3501", 2));
    EXPECT_TRUE(Shown(icon->FragmentIcon));
}

struct RewardCase {
    const char* name;
    const char* itemId;
    int count;
    const char* text;
    bool holderShown;
};

class IconRewardLineTest : public IconTest, public ::testing::WithParamInterface<RewardCase> {};

// Reward lines follow a rule of their own. For a count of 1 the text stays "1" and only the holder
// is hidden, while a plain bind leaves the text empty.
TEST_P(IconRewardLineTest, ShowsTheLineCountUnlessItIsExactlyOne) {
    ItemIconControl* icon = MakeIcon();
    Game::RewardItem line;
    line.ID = GetParam().itemId;
    line.Count = GetParam().count;
    icon->SetRewardItemIcon(line);
    EXPECT_EQ(icon->Count->text, GetParam().text);
    EXPECT_EQ(Shown(icon->CountObject), GetParam().holderShown);
    EXPECT_EQ(icon->ItemData()->StaticID(), GetParam().itemId);
}

// Equipment shows its holder here without IsAlwaysShowCount, unlike in a plain bind. The box of 3
// shows the holder but no number.
INSTANTIATE_TEST_SUITE_P(Lines, IconRewardLineTest,
                         ::testing::Values(RewardCase{"CountOneHidesTheHolder", "7001", 1, "1", false},
                                           RewardCase{"TreasureBoxShowsAnEmptyHolder", "6001", 3, "", true},
                                           RewardCase{"EquipmentShowsItsLineCount", "2001", 2, "2", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(IconTest, ARewardLineWithItsOwnPictureLoadsThatPictureAndAnUnknownLineChangesNothing) {
    ItemIconControl* icon = MakeIcon();
    Game::RewardItem line;
    line.ID = "7001";
    line.Count = 5;
    line.Icon = "Special";
    icon->SetRewardItemIcon(line);
    EXPECT_EQ(Deliver("Icon/Item/Special"), 1) << "the line's own icon lies in the item-icon folder";
    EXPECT_EQ(icon->Icon->sprite, "Icon/Item/Special");
    EXPECT_EQ(icon->Name->text, icon->ItemData()->Name());
    // Kept to compare by identity: an unknown ID must leave the very same record bound, not an
    // equal copy.
    const auto bound = icon->ItemData();
    line.ID = "missing";
    icon->SetRewardItemIcon(line);
    EXPECT_EQ(icon->ItemData(), bound);
}

TEST_F(IconTest, AnEmptySlotShowsItsKindsPictureWithoutAFrame) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("7001", 2));
    DeliverAll();
    // Replaces the picture only. The ore stays bound, so ItemData after this call does not tell
    // that the slot is shown as empty.
    icon->SetEmptyType(ItemIconControl::EmptyItemType::Pet);
    Deliver("Icon/Icon_Menu/UI21_Equip_T05");
    EXPECT_EQ(icon->Icon->sprite, "Icon/Icon_Menu/UI21_Equip_T05");
    EXPECT_FALSE(Shown(icon->ColorFrame));
    EXPECT_EQ(icon->ItemData()->StaticID(), "7001");
}

TEST_F(IconTest, TheFragmentChangeBindsThePetsFragmentsAndPlaysTheEffect) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("3001"));
    // Swaps the bound record: pet 3001 becomes 20 of its fragment 3501, so code that reads
    // ItemData afterwards gets the fragment.
    icon->ShowChangeFragment();
    EXPECT_EQ(icon->ItemData()->StaticID(), "3501");
    EXPECT_EQ(icon->ItemData()->Count, 20);
    EXPECT_NE(icon->gameObject().GetComponentInChildren<Game::EffectControl>(true), nullptr);
}

TEST_F(IconTest, PictureHelpersGiveThePathsOfFramesElementsAndEmptySlots) {
    // The file number is the colour plus one, so 0 gives 01 and 5 gives 06. Colours outside 0 to 5
    // give an empty path.
    EXPECT_EQ(ItemIconControl::IconBackgroundPath(0), "Icon/Item/UI00_IconBox_01BG_01");
    EXPECT_EQ(ItemIconControl::IconBackgroundPath(5), "Icon/Item/UI00_IconBox_01BG_06");
    EXPECT_EQ(ItemIconControl::IconBackgroundPath(6), "");
    EXPECT_EQ(ItemIconControl::IconBackgroundPath(-1), "");
    // The file number does not follow the element number: 1 gives 80 and 8 gives 70. Valid
    // elements run from 1 to 8, and 0 and 9 give an empty path.
    EXPECT_EQ(ItemIconControl::GetIconElementSprites(1), "Icon/Item/ability/UI00_Icon_attr_80");
    EXPECT_EQ(ItemIconControl::GetIconElementSprites(8), "Icon/Item/ability/UI00_Icon_attr_70");
    EXPECT_EQ(ItemIconControl::GetIconElementSprites(0), "");
    EXPECT_EQ(ItemIconControl::GetIconElementSprites(9), "");
    EXPECT_EQ(ItemIconControl::EmptyIconPath(ItemIconControl::EmptyItemType::Weapon), "Icon/Icon_Menu/UI21_Equip_T01");
}

TEST_F(IconTest, WithAGuardTheLatestPictureRequestForAnImageWins) {
    ItemIconControl* icon = MakeIcon();
    // Both requests must share one guard, since it is what lets the later request outdate the
    // earlier one.
    auto guard = std::make_shared<Game::IconAsyncControl>();
    ItemIconControl::GetIconSrpite("Icon/A", icon->Icon.Get(), guard);
    ItemIconControl::GetIconSrpite("Icon/B", icon->Icon.Get(), guard);
    // Answered in reverse order: A arrives last but was asked for first, so it must not overwrite
    // B.
    Deliver("Icon/B");
    Deliver("Icon/A");
    EXPECT_EQ(icon->Icon->sprite, "Icon/B");
}

// ---- clicks ----

TEST_F(IconTest, AClickOpensTheItemsInformationAndAScreenHandlerReplacesIt) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("2001"));
    EXPECT_TRUE(icon->Button->Press());
    EXPECT_EQ(views->opened, std::vector<std::string>{"equip:2001"});
    int own = 0;
    // Setting a handler replaces the default one that opens the item's information; the two do not
    // both run.
    icon->SetOnClick([&](ItemIconControl*) { ++own; });
    Step(60);
    icon->Button->Press();
    EXPECT_EQ(own, 1);
    // Clearing the handler also disables the button, so a screen that wants clicks again has to
    // set a new one.
    icon->SetOnClick(nullptr);
    EXPECT_FALSE(icon->Button->enabled());
}

TEST_F(IconTest, TwoClicksHalfASecondApartCallOnlyTheDoubleClickHandlerTheSecondTime) {
    ItemIconControl* icon = MakeIcon();
    icon->SetItemData(Item("7001", 2));
    int clicks = 0;
    int doubles = 0;
    icon->SetOnClick([&](ItemIconControl*) { ++clicks; });
    icon->OnDoubleClick = [&](ItemIconControl*) { ++doubles; };
    icon->OnItemClick();
    // Half a second still makes a pair, so the second click goes to OnDoubleClick and the click
    // count stays at 1.
    StepSeconds(0.5f);
    icon->OnItemClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    // After a further second the third click stands alone and is counted as a single click again.
    StepSeconds(1.0f);
    icon->OnItemClick();
    EXPECT_EQ(clicks, 2);
}

// Puts an icon into trigger mode and records when its click and cut-back handlers run, in seconds
// since start, so that the tests can check the gaps between calls.
class HoldToRepeatTest : public IconTest {
protected:
    HoldToRepeatTest() {
        icon = MakeIcon();
        icon->SetItemData(Item("7001", 9));
        icon->SetMode(ItemIconControl::Mode::Mode_Trigger);
        icon->SetOnClick([this](ItemIconControl*) { times.push_back(Now()); });
        icon->OnCutBackClick = [this](ItemIconControl*) { cutBacks.push_back(Now()); };
        Step(1);
        // Taken after one frame, so that the recorded times leave out the setup.
        start = eng::Time::unscaledTime();
    }
    double Now() const { return eng::Time::unscaledTime() - start; }

    ItemIconControl* icon = nullptr;
    double start = 0;
    std::vector<double> times;
    std::vector<double> cutBacks;
};

TEST_F(HoldToRepeatTest, HoldingRepeatsFasterTheLongerThePressLastsAndReleasingClicksOnceMore) {
    // A finger held on the icon through the event system, which presses before the frame's updates.
    const eng::Rect rect = eng::ui::RectTransform::Of(icon->gameObject()).ScreenRect();
    eng::Input::Get().TouchBegin(1, {rect.x + rect.width / 2, rect.y + rect.height / 2});
    Step(1);
    ASSERT_TRUE(icon->IsPointerDownIcon());
    // The press came before this frame's update, so the frame already counts towards the hold.
    // Moving start back by one frame of 1/60 s makes the recorded times equal the time held.
    start = eng::Time::unscaledTime() - 1.0 / 60.0;
    // While the icon is held, the cut-back button takes no raycasts; the release turns them on
    // again, as checked at the end.
    EXPECT_FALSE(icon->CutBackButton->gameObject().GetComponent<eng::ui::Image>()->raycastTarget);
    // One frame of the hold is already over, so this brings it to 3.5 s in all.
    StepSeconds(3.5f - 1.0f / 60.0f);
    // Guards the fixed indexes below. The repeats come at 1.0, 1.5 and 2.0 s, then every 0.1 s up
    // to about 3 s, and after that nearly every frame.
    ASSERT_GE(times.size(), 15u);
    EXPECT_NEAR(times[0], 1.0, 0.04);
    EXPECT_NEAR(times[1], 1.5, 0.04);
    EXPECT_NEAR(times[2], 2.0, 0.04);
    std::size_t i = 3;
    // Stops just short of 3 s, where the pace changes. The tolerance of 0.04 is a little more than
    // two frames.
    for (; i < times.size() && times[i] < 2.98; ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.04);
    // Three early calls and at least eight at the 0.1 s pace must have come before the last stage.
    EXPECT_GE(i, 11u);
    // The increment at the start skips the gap that reaches across the 3 s mark, as it may still
    // have the old length. Later gaps may be two frames at most, about 0.033 s.
    for (++i; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], 2.0 / 60.0 + 0.005);
    const std::size_t held = times.size();
    eng::Input::Get().TouchEnd(1);
    Step(1);
    EXPECT_EQ(times.size(), held + 1);
    // Another second without a call shows that the release ended the repeating and did not just
    // pause it.
    Step(60);
    EXPECT_EQ(times.size(), held + 1);
    EXPECT_TRUE(icon->CutBackButton->gameObject().GetComponent<eng::ui::Image>()->raycastTarget);
}

TEST_F(HoldToRepeatTest, TheCutBackButtonFiresOnTheNextFrameAndRepeatsWhileHeld) {
    icon->OnCutBackPointerDown();
    Step(1);
    ASSERT_EQ(cutBacks.size(), 1u);
    // The first call came at once; the next needs a longer hold, and 1.2 s is enough for exactly
    // one more.
    StepSeconds(1.2f);
    EXPECT_EQ(cutBacks.size(), 2u);
    icon->OnCutBackPointerUp();
    StepSeconds(2.0f);
    EXPECT_EQ(cutBacks.size(), 2u);
    // The cut-back button shares the hold logic but not the handler: the icon's own click is never
    // called.
    EXPECT_TRUE(times.empty());
}

TEST_F(HoldToRepeatTest, InTriggerModeTheButtonClickDoesNothingAndADraggedReleaseDoesNotClick) {
    icon->OnItemClick();
    EXPECT_TRUE(times.empty());
    eng::ui::PointerEventData drag;
    // No frame passes between press and release, so no repeat can fire. The release alone is
    // tested, and dragging suppresses the click it would otherwise give.
    icon->OnPointerDown(drag);
    drag.dragging = true;
    icon->OnPointerUp(drag);
    EXPECT_TRUE(times.empty());
    // Going back to normal mode also hides the cut-back button.
    icon->SetMode(ItemIconControl::Mode::Mode_Normal);
    EXPECT_FALSE(icon->CutBackButton->gameObject().activeSelf());
}

} // namespace icon_test
