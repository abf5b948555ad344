/*
 * Exercises the recycling item list, the row of icons and the picker panel. Items handed to
 * SetItems do not become icons at once: the list binds them to cells made by the factory while
 * steps run, so tests step before they read a cell. Flags and events are set on the list before
 * that, since binding a cell is what passes them on. The picker tests open the panel through
 * ShowPanel and collect its answers in results, where an empty optional stands for a cancel.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "IconFixture.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "core/client/WidgetWiring.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemsInstall.h"
#include "items/ItemsRowControl.h"
#include "items/ui/ItemSelectPanel.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "support/client/FakeWidgetServices.h"

namespace icon_test {

using Game::ItemListUIControl;
using Game::ItemSelectPanel;

class ItemListTest : public IconTest {
protected:
    ItemListTest() {
        // Pictures arrive at once, named after their path.
        gc_test::UseSprites();
        listObject = eng::ui::CreateUIObject("List", canvasObject);
        // The object stays inactive until scroll rect, recycling list and their references are in
        // place and is switched on last, so no component becomes active half wired.
        listObject->SetActive(false);
        // A height of 2000 with cells of 100 gives room for 20 of them, so the short lists used
        // here are in view without scrolling.
        eng::ui::RectTransform::Of(*listObject).sizeDelta = {120, 2000};
        auto* viewport = eng::ui::CreateUIObject("Viewport", listObject);
        eng::ui::RectTransform::Of(*viewport).Stretch();
        auto* content = eng::ui::CreateUIObject("Content", viewport);
        auto* scroll = listObject->AddComponent<eng::ui::ScrollRect>();
        scroll->content.Reset(&eng::ui::RectTransform::Of(*content));
        scroll->viewport.Reset(&eng::ui::RectTransform::Of(*viewport));
        recycling = listObject->AddComponent<eng::ui::RecyclingList>();
        recycling->cellSize = {100, 100};
        // Each cell is an icon built under the parent it is given. Null is passed on when no icon
        // could be made.
        recycling->cellFactory = [this](eng::GameObject& parent) {
            Game::ItemIconControl* icon = MakeIcon(&parent);
            return icon ? &icon->gameObject() : nullptr;
        };
        list = listObject->AddComponent<ItemListUIControl>();
        list->LoopScrollRect.Reset(recycling);
        listObject->SetActive(true);
    }

    // Gives null when the index has no cell at the moment, so tests assert on the result after
    // stepping.
    Game::ItemIconControl* CellIcon(int index) {
        eng::GameObject* cell = recycling->CellFor(index);
        return cell ? cell->GetComponent<Game::ItemIconControl>() : nullptr;
    }

    eng::GameObject* listObject = nullptr;
    eng::ui::RecyclingList* recycling = nullptr;
    ItemListUIControl* list = nullptr;
};

TEST_F(ItemListTest, ACountMapListsOneIconPerKnownItemWithItsCount) {
    // No row has the id "missing", so that entry is dropped and one of the two remains.
    list->SetItems(std::map<std::string, int>{{"1", 500}, {"missing", 3}});
    Step(2);
    ASSERT_EQ(list->Items().size(), 1u);
    EXPECT_EQ(recycling->totalCount(), 1);
    Game::ItemIconControl* icon = CellIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ItemData()->StaticID(), "1");
    EXPECT_EQ(icon->Count->text, "500");
}

TEST_F(ItemListTest, TheListIsSortedWhenAskedAndKeepsItsStartIndexForLaterSets) {
    Game::ItemListUIControl::ItemList items{Item("7001"), Item("7003"), Item("1"), Item("7004")};
    // The start index 12 lies beyond the four items and is still stored as given. The later call
    // without an index must leave it alone.
    list->SetItems(items, true, 12);
    EXPECT_EQ(list->nowIndex, 12);
    std::vector<std::string> ids;
    for (const auto& item : list->Items())
        ids.push_back(item->StaticID());
    EXPECT_EQ(ids, (std::vector<std::string>{"7003", "7004", "7001", "1"}));
    std::vector<std::string> callers;
    for (const auto& item : items)
        callers.push_back(item->StaticID());
    EXPECT_EQ(callers, ids) << "the caller's list is sorted in place";
    list->SetItems(items);
    EXPECT_EQ(list->nowIndex, 12);
}

TEST_F(ItemListTest, ACellCopiesTheCountFlagAndTakesTheClickEventAfterTheBind) {
    list->IsShowCount = true;
    std::vector<int> displayed;
    int clicked = 0;
    // Both events are set before SetItems, because the cells take them over when they are bound in
    // the steps that follow.
    list->DisplayEvent = [&](Game::ItemIconControl*, int index) { displayed.push_back(index); };
    list->ClickEvent = [&](Game::ItemIconControl*) { ++clicked; };
    list->SetItems(Game::ItemListUIControl::ItemList{Item("2001", 3)});
    Step(2);
    Game::ItemIconControl* icon = CellIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsAlwaysShowCount);
    EXPECT_TRUE(Shown(icon->CountObject));
    EXPECT_EQ(displayed, std::vector<int>{0});
    icon->Button->Press();
    EXPECT_EQ(clicked, 1);
    // With a click event set, the press goes to it and must not also open the item's information
    // view.
    EXPECT_TRUE(views->opened.empty());
}

struct PointCase {
    const char* name;
    int point;
    bool reached;
};

class ActivityPointTest : public ItemListTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ActivityPointTest, ARewardIsMarkedReachedWhenItsPointsAreBelowTheRecordsCount) {
    Game::InstallItemWidgetLinks(Game::ClientServices::Current());
    auto* page = eng::ui::CreateUIObject("Page", canvasObject)->AddComponent<Game::LimitedTimeActivityPanel>();
    // Puts the list below the activity page. Whether a reward is marked depends on that page's
    // NowActivity and PointItemData, so both are filled before the items are set.
    listObject->SetParent(&page->gameObject(), false);
    page->NowActivity = std::make_shared<Game::ActivityStaticData>();
    page->NowActivity->Type = Game::ActivityStaticData::ActivityPointType;
    // The count of 120 is what the reward's Point is measured against. The comparison is strict:
    // 100 is reached, 120 and 150 are not. The reward's own count of 2 plays no part.
    page->PointItemData = Item("1", 120);
    auto reward = Item("7001", 2);
    reward->Point = GetParam().point;
    list->SetItems(Game::ItemListUIControl::ItemList{reward});
    Step(2);
    ASSERT_NE(CellIcon(0), nullptr);
    EXPECT_EQ(Shown(CellIcon(0)->PointGeted), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Points, ActivityPointTest,
                         ::testing::Values(PointCase{"Below", 100, true}, PointCase{"Equal", 120, false},
                                           PointCase{"Above", 150, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ItemListTest, ARowHandsOutItsIconsByObjectNameInCultureOrderAndFindsThemOnce) {
    auto* row = eng::ui::CreateUIObject("Row", canvasObject)->AddComponent<Game::ItemsRowControl>();
    for (const char* name : {"Icon2", "icon1", "Icon0", "icon0"})
        MakeIcon(&row->gameObject())->gameObject().SetName(name);
    // An inactive icon still belongs to the row and has to appear in the sorted names.
    row->gameObject().FindChild("icon1")->SetActive(false);
    std::vector<std::string> names;
    for (const auto& icon : row->ItemIconControls())
        names.push_back(icon->gameObject().name());
    // Case-insensitive first, then lower case before upper (not "Icon0", "Icon2", "icon0", "icon1").
    EXPECT_EQ(names, (std::vector<std::string>{"icon0", "Icon0", "icon1", "Icon2"}));
    // The first call has kept its result, so an icon added afterwards is not picked up and the
    // size stays 4. A row must have all its icons before it is first asked.
    MakeIcon(&row->gameObject())->gameObject().SetName("Icon3");
    EXPECT_EQ(row->ItemIconControls().size(), 4u);
}

// ---- the picker ----

class ItemSelectPanelTest : public ItemListTest {
protected:
    ItemSelectPanelTest() { Game::InstallItems(Game::ClientServices::Current()); }

    // Hands the items over out of order and steps until the icons are bound. The callback adds one
    // entry to results per answer, so the size of results tells how often the panel has answered.
    ItemSelectPanel* Open(int count) {
        ItemSelectPanel::ShowPanel(
            {Item("7002"), Item("7001"), Item("7003"), Item("7004"), Item("1")}, count,
            [this](std::optional<ItemSelectPanel::ItemList> picked) { results.push_back(picked); });
        Step(3);
        return dynamic_cast<ItemSelectPanel*>(main->FindPanel(ItemSelectPanel::Name));
    }
    // The shown icon of an item id.
    Game::ItemIconControl* IconOf(const std::string& id) {
        // Icons without an item are skipped. The first match is enough, since each id occurs once
        // in the opened list.
        for (auto* icon : canvasObject->GetComponentsInChildren<Game::ItemIconControl>(false)) {
            if (icon->ItemData() && icon->ItemData()->StaticID() == id) return icon;
        }
        return nullptr;
    }
    // A failed assertion leaves this helper but not the calling test, which carries on without the
    // pick.
    void Pick(const std::string& id) {
        Game::ItemIconControl* icon = IconOf(id);
        ASSERT_NE(icon, nullptr) << id;
        icon->Button->Press();
    }

    std::vector<std::optional<ItemSelectPanel::ItemList>> results;
};

TEST_F(ItemSelectPanelTest, ShowsTheItemsInPickerOrderAcrossTheGridRows) {
    ItemSelectPanel* panel = Open(3);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> ids;
    for (const auto& item : panel->ItemDatas())
        ids.push_back(item->StaticID());
    // The picker has its own order. The sorted list puts 7003 ahead of 7004 and 7001, here it
    // comes after both.
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7002", "7004", "7003", "1"}));
    EXPECT_NE(IconOf("1"), nullptr);
    EXPECT_FALSE(panel->ConfirmButton->activeSelf());
}

TEST_F(ItemSelectPanelTest, WithThreeToPickAFourthPickDoesNothingAndUnpickingHidesConfirmAgain) {
    ItemSelectPanel* panel = Open(3);
    ASSERT_NE(panel, nullptr);
    Pick("7001");
    Pick("7003");
    // Two of three are picked, and confirm appears just when the number asked for is complete.
    EXPECT_FALSE(panel->ConfirmButton->activeSelf());
    Pick("7002");
    EXPECT_TRUE(panel->ConfirmButton->activeSelf());
    EXPECT_TRUE(Shown(IconOf("7002")->Select));
    // All three places are taken, so this pick is ignored. It is not remembered either: 7004 has
    // to be pressed again once a place is free.
    Pick("7004");
    EXPECT_EQ(panel->SelectItemDatas().size(), 3u);
    EXPECT_FALSE(Shown(IconOf("7004")->Select));
    // A second press on a picked icon takes it out, which brings the picks back to two and hides
    // confirm.
    Pick("7003");
    EXPECT_FALSE(panel->ConfirmButton->activeSelf());
    EXPECT_FALSE(Shown(IconOf("7003")->Select));
    panel->OnConfirm(); // two picked: nothing
    EXPECT_TRUE(results.empty());
    Pick("7004");
    panel->ConfirmButton->GetComponent<eng::ui::Button>()->Press();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].has_value());
    std::vector<std::string> ids;
    for (const auto& item : *results[0])
        ids.push_back(item->StaticID());
    // 7003 was taken out and 7004 came in after it, so the answer holds the three items picked at
    // the moment of confirming.
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7002", "7004"}));
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(ItemSelectPanelTest, CancelAfterPicksGivesNoneAndReopeningStartsAfresh) {
    ItemSelectPanel* panel = Open(2);
    Pick("7001");
    panel->CancelButton->Press();
    ASSERT_EQ(results.size(), 1u);
    // A cancel answers with no list at all, not with an empty one, and the pick made before it is
    // lost.
    EXPECT_FALSE(results[0].has_value());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // The same panel object comes back, so picks and selection marks from the last time have to be
    // cleared on opening.
    EXPECT_EQ(Open(2), panel);
    EXPECT_TRUE(panel->SelectItemDatas().empty());
    EXPECT_FALSE(Shown(IconOf("7001")->Select));
}

} // namespace icon_test
