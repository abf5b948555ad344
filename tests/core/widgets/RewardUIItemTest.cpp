/*
 * Checks how a reward row turns a map of item ids and counts, or a drop id string, into one main
 * icon with a count plus a set of side slots. The fixture loads a four-row item table and builds
 * the row by hand, with three side slots. The tests call SetData, or the static DisplayOrder, and
 * read sprites, texts and active flags straight back without stepping a frame, so the row has to
 * update within the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WidgetTest.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemWidgetBinding.h"
#include "items/data/ItemStaticData.h"
#include "support/client/FakeWidgetServices.h"

namespace widget_test {

using Game::RewardUIItem;

class RewardUIItemTest : public WidgetTest {
protected:
    RewardUIItemTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,ICON\n1,0,Money,Icon/Money\n2,0,Two,Icon/Two\n"
                                             "11,0,Energy,Icon/Energy\n50,0,Gold,Icon/Gold\n",
                                             true);
        // The rewards' rows come from the item table, as items installs it; pictures arrive at once, named after
        // their path.
        Game::ClientServices::Current().Set<Game::ItemGridBinding>(std::make_shared<Game::ItemWidgetBinding>());
        gc_test::UseSprites();
        auto* root = eng::ui::CreateUIObject("Reward", canvasObject);
        reward = root->AddComponent<RewardUIItem>();
        reward->MoneyIcon.Reset(eng::ui::AddControl<eng::ui::Image>("Icon", root));
        reward->MoneyCount.Reset(eng::ui::AddControl<eng::ui::Text>("Count", root));
        // SlotIcon and SlotCount find these children by component type, so a slot holds one Image
        // and one Text.
        for (int i = 0; i < 3; ++i) {
            auto* slot = eng::ui::CreateUIObject("Slot" + std::to_string(i), root);
            eng::ui::AddControl<eng::ui::Image>("Icon", slot);
            eng::ui::AddControl<eng::ui::Text>("Count", slot);
            reward->SecondDKPRoots.emplace_back(slot);
        }
    }

    eng::GameObject& Slot(int i) { return *reward->SecondDKPRoots[static_cast<std::size_t>(i)]; }
    std::string SlotCount(int i) { return Slot(i).GetComponentInChildren<eng::ui::Text>(true)->text; }
    std::string SlotIcon(int i) { return Slot(i).GetComponentInChildren<eng::ui::Image>(true)->sprite; }

    RewardUIItem* reward = nullptr;
};

TEST_F(RewardUIItemTest, ShowsRewardsWithACountInTextOrderOfTheirIdsAndHidesEmptySlots) {
    // As text the ids sort to 1, 11, 2, 50, 999. Dropping 11 and 999 leaves 1 for the main icon, 2
    // for slot 0 and 50 for slot 1, with nothing left for slot 2.
    reward->SetData(std::map<std::string, int>{{"2", 7}, {"1", 100}, {"50", 5}, {"11", 0}, {"999", 3}});
    EXPECT_EQ(reward->MoneyIcon->sprite, "Icon/Money");
    EXPECT_EQ(reward->MoneyCount->text, "100");
    EXPECT_TRUE(Slot(0).activeSelf());
    EXPECT_EQ(SlotIcon(0), "Icon/Two");
    EXPECT_EQ(SlotCount(0), "7");
    EXPECT_TRUE(Slot(1).activeSelf());
    EXPECT_EQ(SlotIcon(1), "Icon/Gold");
    EXPECT_FALSE(Slot(2).activeSelf()); // item 11 has count 0, item 999 has no row
}

TEST_F(RewardUIItemTest, OrdersIdsAsTextSoElevenComesBeforeTwo) {
    // Text comparison decides at the first differing character, so "11" precedes "2"; numeric
    // order would give 1, 2, 11.
    const auto order = RewardUIItem::DisplayOrder({{"2", 1}, {"11", 1}, {"1", 1}});
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].first, "1");
    EXPECT_EQ(order[1].first, "11");
    EXPECT_EQ(order[2].first, "2");
}

TEST_F(RewardUIItemTest, DropIdsGoThroughTheDropPreviewWithTheAccountSwitches) {
    SetSwitches({5});
    std::string askedIds;
    std::string askedSwitches;
    auto preview = std::make_shared<gc_test::FakeDropPreview>();
    // Records the question, then answers with a single reward, which takes the main slot and
    // leaves slot 0 hidden.
    preview->drops = [&](const std::string& ids, const std::string& switches) {
        askedIds = ids;
        askedSwitches = switches;
        return std::map<std::string, int>{{"50", 2}};
    };
    Game::ClientServices::Current().Set<Game::ItemDropPreview>(preview);
    reward->SetData(std::string("100-200"));
    EXPECT_EQ(askedIds, "100-200");
    EXPECT_EQ(askedSwitches, *switchText);
    EXPECT_EQ(reward->MoneyCount->text, "2");
    EXPECT_FALSE(Slot(0).activeSelf());
}

TEST_F(RewardUIItemTest, WithoutADisplayableRewardTheMainSlotKeepsWhatItShowed) {
    reward->SetData(std::map<std::string, int>{{"1", 3}});
    // Item 11 has a row, but its count of 0 leaves nothing to display. The main text therefore
    // stays at the 3 from the first call instead of being cleared.
    reward->SetData(std::map<std::string, int>{{"11", 0}});
    EXPECT_EQ(reward->MoneyCount->text, "3");
    EXPECT_FALSE(Slot(0).activeSelf());
}

} // namespace widget_test
