/*
 * Opens the reward popup through its static calls and checks which icons, layout, button state and
 * close callback result. Open shows a popup and steps until its first icon is there; tests then
 * either let the timed reveal run or call OnPanelClick to shorten it to one icon per frame. The
 * callback passed to ShowPanel counts into closed, so a test can tell a popup that ended once from
 * one that ended twice or not at all. Step counts matter here, because the template load, the
 * reveal and the removal of a closed popup take place over later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IconFixture.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "presentation/EffectControl.h"
#include "support/client/FakeWidgetServices.h"

namespace icon_test {

using Game::ExtraRewardUIControl;

class RewardPopupTest : public IconTest {
protected:
    // The IconTest constructor has already installed the loader that queues pictures in loads.
    // This later call takes its place, so the tests here need no Deliver.
    RewardPopupTest() {
        // Pictures arrive at once in these tests.
        gc_test::UseSprites();
    }

    // Opens a popup with the items and steps until its template has loaded.
    ExtraRewardUIControl* Open(const ExtraRewardUIControl::ItemRecords& items, bool merge = false) {
        ExtraRewardUIControl::ShowPanel(
            "Rewards", items, [this] { ++closed; }, merge);
        // After these two steps the reveal has begun and one icon is showing, which is the state
        // the reveal test counts from.
        Step(2);
        return canvasObject->GetComponentInChildren<ExtraRewardUIControl>(false);
    }

    // An icon's object carries the static id of its item as its name, so the display order can be
    // compared with a plain list of ids.
    static std::vector<std::string> Names(const ExtraRewardUIControl& popup) {
        std::vector<std::string> names;
        for (const auto& icon : popup.ItemList)
            names.push_back(icon->gameObject().name());
        return names;
    }

    // Separate records of one stackable id with counts 1 to n. They give n icons just because Open
    // leaves merging off by default; merged, Ores(3) would collapse into one line of 1 + 2 + 3 =
    // 6.
    static ExtraRewardUIControl::ItemRecords Ores(int n) {
        ExtraRewardUIControl::ItemRecords items;
        for (int i = 0; i < n; ++i)
            items.push_back(Item("7001", i + 1));
        return items;
    }

    // How often the close callback has run. GoogleTest builds a new fixture for each test, so it
    // starts from 0.
    int closed = 0;
};

struct LayoutCase {
    int count;
    ExtraRewardUIControl::Layout layout;
};

class RewardPopupLayoutTest : public RewardPopupTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RewardPopupLayoutTest, ShowsTheLayoutThatFitsTheNumberOfItems) {
    ExtraRewardUIControl* popup = Open(Ores(GetParam().count));
    ASSERT_NE(popup, nullptr);
    popup->OnPanelClick();
    // After the click the icons come one per frame. Open has already shown the first, so for 19
    // items 18 are left and 21 steps leave a few spare.
    Step(GetParam().count + 2);
    using Layout = ExtraRewardUIControl::Layout;
    EXPECT_EQ(popup->NormalObject->activeSelf(), GetParam().layout == Layout::Normal);
    EXPECT_EQ(popup->BigObject->activeSelf(), GetParam().layout == Layout::Big);
    EXPECT_EQ(popup->ScrollObject->activeSelf(), GetParam().layout == Layout::Scroll);
    // The three layouts have separate parents. Counting under the expected one proves that the
    // icons went into the visible layout, which the size of ItemList alone would not show.
    eng::GameObject* container = GetParam().layout == Layout::Normal ? popup->ItemParent.Get()
                                 : GetParam().layout == Layout::Big  ? popup->ItemParent_Big.Get()
                                                                     : popup->ItemParent_Scroll.Get();
    EXPECT_EQ(CountUnder<Game::ItemIconControl>(*container), GetParam().count);
    EXPECT_EQ(popup->ItemList.size(), static_cast<std::size_t>(GetParam().count));
    EXPECT_EQ(popup->TitleText->text, "Rewards");
}

// The counts sit on both sides of the two limits: 4 is the last for Normal, 5 and 18 are the ends
// of Big, and 19 is the first for Scroll.
INSTANTIATE_TEST_SUITE_P(Counts, RewardPopupLayoutTest,
                         ::testing::Values(LayoutCase{4, ExtraRewardUIControl::Layout::Normal},
                                           LayoutCase{5, ExtraRewardUIControl::Layout::Big},
                                           LayoutCase{18, ExtraRewardUIControl::Layout::Big},
                                           LayoutCase{19, ExtraRewardUIControl::Layout::Scroll}));

TEST_F(RewardPopupTest, CurrenciesComeFirstHigherQualityFirstThenTheRestFromTheLowestQualityUp) {
    ExtraRewardUIControl* popup =
        Open({Item("7003", 1), Item("1", 5000), Item("7001", 2), Item("50", 100), Item("7004", 3)});
    ASSERT_NE(popup, nullptr);
    popup->OnPanelClick();
    Step(8);
    // By the Color column of kItems, the currencies run down from 50 (5) to 1 (0), then the
    // materials run up from 7001 (1) over 7004 (2) to 7003 (3). The input order matches neither
    // run.
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"50", "1", "7001", "7004", "7003"}));
}

TEST_F(RewardPopupTest, MergingAddsStackableLinesIntoCopiesAndKeepsUnstackableOnesApart) {
    auto first = Item("7001", 3);
    auto second = Item("7001", 4);
    ExtraRewardUIControl* popup = Open({first, second, Item("2001"), Item("2001")}, true);
    ASSERT_NE(popup, nullptr);
    popup->OnPanelClick();
    Step(6);
    // Ore has a stack limit of 999, so its two lines become one of 3 + 4 = 7. The sword's limit is
    // 1, so equal ids still give two icons.
    ASSERT_EQ(Names(*popup), (std::vector<std::string>{"7001", "2001", "2001"}));
    EXPECT_EQ(popup->ItemList[0]->ItemData()->Count, 7);
    // The caller's records (perhaps live inventory entries) are not changed by the merge.
    EXPECT_EQ(first->Count, 3);
    EXPECT_EQ(second->Count, 4);
    EXPECT_NE(popup->ItemList[0]->ItemData(), first);
}

TEST_F(RewardPopupTest, WithoutTheMergeFlagEveryLineKeepsItsOwnIcon) {
    ExtraRewardUIControl* popup = Open({Item("7001", 3), Item("7001", 4)});
    popup->OnPanelClick();
    Step(4);
    EXPECT_EQ(popup->ItemList.size(), 2u);
}

TEST_F(RewardPopupTest, IconsAppearOneAtATimeAndOKWorksOnlyAfterTheLast) {
    ExtraRewardUIControl* popup = Open(Ores(4));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemList.size(), 1u);
    EXPECT_FALSE(popup->OkButton->interactable);
    // A press on a disabled button reports false and must not reach the close callback.
    EXPECT_FALSE(popup->OkButton->Press());
    EXPECT_EQ(closed, 0);
    // Long enough for the second icon to follow by time alone, yet too short for the third.
    StepSeconds(0.32f);
    EXPECT_EQ(popup->ItemList.size(), 2u);
    EXPECT_NE(popup->ItemList[0]->gameObject().GetComponentInChildren<Game::EffectControl>(true), nullptr);
    // A tap on the background shows the rest one per frame.
    popup->OnPanelClick();
    Step(1);
    EXPECT_EQ(popup->ItemList.size(), 3u);
    EXPECT_FALSE(popup->OkButton->interactable);
    Step(1);
    EXPECT_EQ(popup->ItemList.size(), 4u);
    // The button is expected one step after the last icon was added, so a reveal of four icons
    // needs this extra frame.
    Step(1);
    EXPECT_TRUE(popup->OkButton->interactable);
    EXPECT_TRUE(popup->OkButton->Press());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ExtraRewardUIControl::IsShow());
}

TEST_F(RewardPopupTest, WhileTheGameIsPausedEveryIconAppearsAtOnceAndOKStaysUsable) {
    // Must be set before Open, since the reveal starts during Open's steps. Scaled time stands
    // still at 0, so a reveal waiting on it would stop after the first icon and leave OK disabled.
    eng::Time::SetTimeScale(0.0f);
    ExtraRewardUIControl* popup = Open(Ores(6));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemList.size(), 6u);
    EXPECT_TRUE(popup->OkButton->interactable);
}

TEST_F(RewardPopupTest, AnEmptyListCallsTheCloseCallbackAtOnceAndShowsNothing) {
    ExtraRewardUIControl::ShowPanel("Rewards", {}, [this] { ++closed; });
    EXPECT_EQ(closed, 1);
    // A list that holds nothing but a null record counts as empty, so the callback runs here too.
    ExtraRewardUIControl::ShowPanel("Rewards", {nullptr}, [this] { ++closed; });
    EXPECT_EQ(closed, 2);
    // Gives a popup that was wrongly started the frames it would need to turn up under the canvas.
    Step(3);
    EXPECT_EQ(canvasObject->GetComponentInChildren<ExtraRewardUIControl>(true), nullptr);
}

TEST_F(RewardPopupTest, APopupWhoseTemplateFailsToLoadStillCallsTheCloseCallback) {
    // Valid JSON that is no template, stored under the popup's own name. The failure therefore
    // shows up during the later load, not inside ShowPanel, which is why closed is still 0 right
    // after the call.
    eng::Resources::AddDocument(ExtraRewardUIControl::Name, R"({"NotATemplate": 1})");
    ExtraRewardUIControl::ShowPanel("Rewards", Ores(2), [this] { ++closed; });
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.HasError("reward popup"));
    EXPECT_FALSE(ExtraRewardUIControl::IsShow());
}

TEST_F(RewardPopupTest, HidePanelClosesTheOpenPopupAndRunsItsCallbackOnce) {
    ExtraRewardUIControl* popup = Open(Ores(3));
    ASSERT_NE(popup, nullptr);
    // The raw pointer cannot tell whether the popup still exists; the Ref turns false once it has
    // been destroyed, one step after closing.
    eng::Ref<ExtraRewardUIControl> ref(popup);
    EXPECT_TRUE(ExtraRewardUIControl::IsShow());
    ExtraRewardUIControl::HidePanel(); // also while the reveal is running
    // With the popup already closed, a second call must not run the callback again.
    ExtraRewardUIControl::HidePanel();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ExtraRewardUIControl::IsShow());
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(RewardPopupTest, ShowingAgainReusesTheHiddenIconsBeforeCopyingNewOnes) {
    ExtraRewardUIControl* popup = Open(Ores(3));
    popup->OnPanelClick();
    Step(4);
    std::vector<Game::ItemIconControl*> before;
    for (const auto& icon : popup->ItemList)
        before.push_back(icon.Get());
    popup->ShowItem({Item("2001"), Item("2002")});
    // The second ShowItem starts a new timed reveal, so it needs a click of its own.
    popup->OnPanelClick();
    Step(3);
    ASSERT_EQ(popup->ItemList.size(), 2u);
    EXPECT_EQ(popup->ItemList[0].Get(), before[0]);
    EXPECT_EQ(popup->ItemList[1].Get(), before[1]);
    // Three icons exist and two are in use again, so the third waits in the cache, hidden.
    EXPECT_EQ(popup->CacheList.size(), 1u);
    EXPECT_FALSE(popup->CacheList[0]->gameObject().activeSelf());
}

} // namespace icon_test
