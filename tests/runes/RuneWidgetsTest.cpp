/*
 * Checks the smaller rune widgets one at a time: the sell panel, a slot, a set row and the item
 * popup. Each is built from its template under the scene's canvas, given items of the logged-in
 * account, and judged by its texts and active flags. Which runes count as free follows from fields
 * on the items themselves, so tests set the wearer or the lock directly and then let the widget
 * read the inventory. A sale goes through the server, so its outcome is awaited.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RunesServerTest.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "items/data/ItemData.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneItem.h"
#include "runes/ui/RunePopupInfoUI.h"
#include "runes/ui/RuneSellPanel.h"
#include "runes/ui/RuneSetItem.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::RuneSellPanel;

// The known account logged in over the demo tables, with the rune widgets' templates at hand.
class RuneWidgetsTest : public gc_test::RunesServerTest {
protected:
    RuneWidgetsTest() : scene(account.get()) {}
    void SetUp() override {
        RunesServerTest::SetUp();
        // Short texts let the tests compare whole messages: {0} takes the number of runes and {1}
        // the money, as in "sold 1 for 100".
        gc_test::ScreenScene::UseTexts("UI_Rune_SellMsg@sold {0} for {1}\nUI_Equip_SellCount@{0} picked\n");
        Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
    }
    // A missing template fails the test without stopping it and gives null, as does a template
    // without a T, so callers assert the result. A frame passes before the component is handed
    // out.
    template <class T> T* Make(const char* path) {
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(path, scene.canvasObject);
        EXPECT_NE(made, nullptr) << path;
        Step();
        return made ? made->GetComponent<T>() : nullptr;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
    // A set makes the comparisons independent of list order.
    static std::set<std::string> Uids(const std::vector<ItemPtr>& items) {
        std::set<std::string> out;
        for (const auto& item : items)
            out.insert(item->UID());
        return out;
    }

    gc_test::ScreenScene scene;
};

TEST_F(RuneWidgetsTest, TheSellPanelSelectsFreeUnlockedRunesWhoseSlotAndQualityAreBothOn) {
    const std::string blue1 = Give("3201");   // slot 1, blue
    const std::string locked = Give("3201");  // slot 1, blue, locked below
    const std::string white4 = Give("3204");  // slot 4, white
    const std::string purple5 = Give("3205"); // slot 5, purple
    // Locked before the panel is made, so the lock is in place when the panel gathers its source.
    Item(locked)->IsLock = true;
    auto* panel = Make<RuneSellPanel>(RuneSellPanel::Name);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Uids(panel->SourceItems()).contains("k-rune-1")) << "worn";
    EXPECT_FALSE(Uids(panel->SourceItems()).contains(locked));

    using Toggle = eng::Ref<eng::ui::Toggle> RuneSellPanel::*;
    // The toggles are named as pointers to members, so the table can list them and the loop
    // applies them to the panel.
    struct Case {
        const char* what;
        std::vector<Toggle> on;
        std::set<std::string> selected;
    };
    // Gold alone selects nothing, as no slot is on. With purple and blue on slots 1 and 4, blue1
    // fits both filters, while white4 fails on quality and purple5 on slot; adding white lets
    // white4 in. The last case must stay last, because the sale after the loop sells the selection
    // it leaves behind, purple5.
    const std::vector<Case> cases = {
        {"gold alone", {&RuneSellPanel::Gold}, {}},
        {"purple and blue on slots 1 and 4",
         {&RuneSellPanel::Purple, &RuneSellPanel::Blue, &RuneSellPanel::Part_1, &RuneSellPanel::Part_4},
         {blue1}},
        {"with white too",
         {&RuneSellPanel::Purple, &RuneSellPanel::Blue, &RuneSellPanel::White, &RuneSellPanel::Part_1,
          &RuneSellPanel::Part_4},
         {blue1, white4}},
        {"purple on slot 5", {&RuneSellPanel::Purple, &RuneSellPanel::Part_5}, {purple5}},
    };
    for (const auto& c : cases) {
        // Starts each case with the toggles off; otherwise the blue, white and slot choices of
        // earlier cases would add to the later ones.
        panel->Init();
        for (Toggle toggle : c.on)
            (panel->*toggle)->SetIsOn(true);
        EXPECT_EQ(Uids(panel->SellItems()), c.selected) << c.what;
        EXPECT_EQ(panel->Count->text, std::to_string(c.selected.size()) + " picked") << c.what;
        // The expected total is summed from the single prices of the selected runes, so it follows
        // the item tables.
        int money = 0;
        for (const auto& uid : c.selected)
            money += Item(uid)->SoldSingleMoeny();
        EXPECT_EQ(panel->TotalMoney->text, std::to_string(money)) << c.what;
    }

    int sold = 0;
    panel->onSell = [&] { ++sold; };
    panel->OnSell();
    // onSell is called when the sale has gone through and not on the tap, so it is awaited.
    ASSERT_TRUE(WaitFor([&] { return sold == 1; }));
    EXPECT_EQ(Item(purple5), nullptr);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"sold 1 for 100"});
    EXPECT_TRUE(panel->SellItems().empty()) << "the panel starts over";
    EXPECT_FALSE(panel->Purple->isOn());
    EXPECT_FALSE(Uids(panel->SourceItems()).contains(purple5));
}

TEST_F(RuneWidgetsTest, AnEmptySaleIsStillSentAndARefusalChangesNothing) {
    auto* panel = Make<RuneSellPanel>(RuneSellPanel::Name);
    ASSERT_NE(panel, nullptr);
    const auto source = panel->SourceItems();
    int sold = 0;
    panel->onSell = [&] { ++sold; };
    panel->OnSell();
    // The request leaves out an empty line map, and the development server refuses a sale without one.
    ASSERT_TRUE(WaitFor([&] { return !SentTo("ItemHandler.SellItems").empty(); }));
    // Ten more frames give the refusal time to arrive, so the checks below see its effect and not
    // a request still under way.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(sold, 0);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(panel->SourceItems(), source);
}

TEST_F(RuneWidgetsTest, ASlotShowsItsRuneOrEmptiesOnlyForSlotsOneToSix) {
    auto* slot = Make<Game::RuneItem>(Game::RuneItem::Name);
    ASSERT_NE(slot, nullptr);
    slot->SetData(Item("k-rune-1"));
    EXPECT_EQ(slot->PartID, "1");
    EXPECT_EQ(slot->Level->text, "+3");
    EXPECT_TRUE(slot->Icon->gameObject().activeSelf());
    // Ids outside 1 to 6, the empty one included, are ignored: the slot keeps both its id and its
    // rune.
    for (const char* bad : {"0", "7", ""}) {
        slot->SetEmpty(bad);
        EXPECT_EQ(slot->PartID, "1") << bad;
        EXPECT_EQ(slot->RuneItemData(), Item("k-rune-1")) << bad;
    }
    // A valid id empties the slot and also renumbers it, here from 1 to 6; icon and level are
    // switched off as objects.
    slot->SetEmpty("6");
    EXPECT_EQ(slot->PartID, "6");
    EXPECT_EQ(slot->RuneItemData(), nullptr);
    EXPECT_FALSE(slot->Icon->gameObject().activeSelf());
    EXPECT_FALSE(slot->Level->gameObject().activeSelf());
}

TEST_F(RuneWidgetsTest, ASetRowCountsTheFreeRunesOfItsSetAndHidesAZeroCount) {
    auto* row = Make<Game::RuneSetItem>("UI/Runes/RuneSetItem");
    ASSERT_NE(row, nullptr);
    row->SetData("RS_2"); // k-rune-3 is free
    EXPECT_EQ(row->Count->text, "1");
    EXPECT_TRUE(row->CountObject->activeSelf());
    // A wearer takes the rune out of the free count, 1 to 0. The row counts when it is given its
    // data, so SetData has to be called again.
    Item("k-rune-3")->EquipRoleID = "1002";
    row->SetData("RS_2");
    EXPECT_EQ(row->Count->text, "0");
    EXPECT_FALSE(row->CountObject->activeSelf());
    row->SetData("NO_SET");
    EXPECT_EQ(row->SetID(), "RS_2") << "an unknown set changes nothing";
}

TEST_F(RuneWidgetsTest, ThePopupShowsTheRunesIconNameAndDescriptionWithoutRedPoints) {
    gc_test::ScreenScene::UseTexts("UI_Item_Name_3203@Ember\nUI_Item_Info_3203@Burns\n");
    auto* popup = Make<Game::RunePopupInfoUI>(Game::RunePopupInfoUI::Name);
    ASSERT_NE(popup, nullptr);
    popup->SetItemData(Item("k-rune-3"));
    ASSERT_TRUE(popup->ItemIcon);
    EXPECT_EQ(popup->ItemIcon->ItemData(), Item("k-rune-3"));
    EXPECT_EQ(popup->ItemName->text, "Ember");
    EXPECT_EQ(popup->Info->text, "Burns");
    // The mark has to exist on the icon for the next check to mean that the popup keeps it off.
    ASSERT_TRUE(popup->ItemIcon->Remind);
    EXPECT_FALSE(popup->ItemIcon->Remind->gameObject().activeSelf());
    Game::ItemIconControl* first = popup->ItemIcon.Get();
    // A second item must reuse the icon, as one made per item would pile up under the popup.
    popup->SetItemData(Item("k-rune-6"));
    EXPECT_EQ(popup->ItemIcon.Get(), first) << "the icon is made once";
}

} // namespace
