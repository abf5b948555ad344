/*
 * Drives the rune screen for a logged-in account and checks what it lists, picks, sends and shows.
 * A test calls the screen's handlers directly, as taps would, then reads its fields, the requests
 * recorded by the server fixture, and the boxes and toasts raised. Level-up and batch sale gather
 * their picks in one list of items and counts, which is empty again once the operation finishes or
 * the screen hides. Whatever depends on a server reply is awaited, and the grid needs a frame
 * after a change before its icons can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RunesServerTest.h"
#include "account/data/AccountData.h"
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/core/Engine.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "roles/RoleManager.h"
#include "runes/RuneManager.h"
#include "runes/data/RuneData.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneUIPanel.h"
#include "runes/ui/RuneUpgradePanel.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::RuneUIPanel;
using Mode = RuneUIPanel::eOperationMode;

// The known account logged in and the rune screen made from its template for role 1002, which wears k-rune-1
// (slot 1) and k-rune-2 (slot 2), both of set RS_1; k-rune-6 (slot 6) and k-rune-3 (slot 3) are free and
// k-rune-exp holds ten rune experience items worth 100. The demo level group tops out at level 15 and costs
// 6750 experience from level 0 (800 from level 14).
class RuneUIPanelTest : public gc_test::RunesServerTest {
protected:
    // The account belongs to the base class, so it exists before the scene is built from it.
    RuneUIPanelTest() : scene(account.get()) {}
    void SetUp() override {
        RunesServerTest::SetUp();
        Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
        // The level-up show, as equipment's install sets it.
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(RuneUIPanel::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        screen = made->GetComponent<RuneUIPanel>();
        ASSERT_NE(screen, nullptr);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can index the
        // slots and part objects without checking sizes.
        ASSERT_EQ(screen->RuneItemList.size(), 6u);
        ASSERT_EQ(screen->PartObjects.size(), 6u);
        ASSERT_EQ(screen->SortButtons.size(), 10u);
        screen->SetData("1002");
        Step();
        ASSERT_TRUE(screen->_RuneInfoUI_Left && screen->_RuneInfoUI_Right);
    }
    // Looks at the whole chain of parents, so an active object under a hidden one counts as
    // hidden, and so does null.
    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    // A Ref to a GameObject is tested itself, a Ref to a component through the object it sits on.
    // The choice is made at compile time, so the component branch is not compiled for a
    // GameObject.
    template <class T> static bool Shown(const eng::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, eng::GameObject>) {
            return Shown(ref.Get());
        } else {
            return ref && Shown(&ref->gameObject());
        }
    }
    // Keeps the order of the screen's list, which the sorting checks rely on.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& item : screen->_RuneItems)
            out.push_back(item->UID());
        return out;
    }
    // The live icon of the item, after a frame for the grid to fill.
    Game::ItemIconControl* Icon(const std::string& uid) {
        Step();
        for (auto* icon : screen->GridIcons())
            if (icon->ItemData() && icon->ItemData()->UID() == uid) return icon;
        // Fails the test without stopping it, so null still reaches the caller.
        ADD_FAILURE() << "no icon for " << uid;
        return nullptr;
    }
    // The units picked of that item, or 0 when it is not among the picks. It reads the screen's
    // own list, so it can be compared with the text drawn on the icon.
    int Picked(const std::string& uid) const {
        for (const auto& [item, count] : *screen->_OperationSelectItems)
            if (item->UID() == uid) return count;
        return 0;
    }
    // A free rune of the client's own at that level of the demo group (never sent: picks only preview).
    ItemPtr LocalRune(int level, int exp = 0) {
        // Not added to the account: the inventory stays as it was, and a test can start from an
        // exact level and experience.
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "local-rune";
        item->_StaticID = "3206";
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = "R3206";
        item->RuneData->Level = level;
        item->RuneData->Exp = exp;
        item->RuneData->MainAttrID = "RM_ATK";
        return item;
    }
    // The texts of the floating messages alive at this moment, in the order the engine finds them;
    // a message without its text field is skipped.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }

    gc_test::ScreenScene scene;
    RuneUIPanel* screen = nullptr;
};

TEST_F(RuneUIPanelTest, OpeningShowsTheWornSlotsTheirSetLineAndTheFreeRunes) {
    EXPECT_EQ(screen->RuneItemList[0]->RuneItemData()->UID(), "k-rune-1");
    EXPECT_EQ(screen->RuneItemList[1]->RuneItemData()->UID(), "k-rune-2");
    EXPECT_FALSE(screen->RuneItemList[3]->RuneItemData());
    // Two runes of RS_1: one two-piece line in white; the other lines empty.
    EXPECT_EQ(screen->ActiveSetNameList[0]->text, "UI_RuneSet_1");
    EXPECT_EQ(screen->ActiveSetNameList[0]->color, RuneUIPanel::SetTwoPieceColor);
    EXPECT_EQ(screen->ActiveSetNameList[1]->text, "");
    // The exact figure is left open; with two runes worn it must simply not be zero.
    EXPECT_NE(screen->RuneFightValue->text, "0");
    EXPECT_EQ(screen->_NowTabMode, RuneUIPanel::eTabMode::Position);
    auto listed = Listed();
    // Sorted before comparing, because this check is about which runes are listed and not about
    // their order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"k-rune-3", "k-rune-6"})) << "free runes only, no experience items";
}

TEST_F(RuneUIPanelTest, ExperienceItemsLeadTheListOnlyInLevelUpAndTheLevelledRuneIsNeverAMaterial) {
    // The two gifts test different exclusions: the experience items must stay out of the normal
    // list, the locked rune out of the materials.
    const std::string big = Give("3302", 2);
    const std::string locked = Give("3201");
    Item(locked)->IsLock = true;
    screen->OnSortByColor();
    for (const auto& uid : Listed())
        EXPECT_NE(uid, big) << "experience items stay out of the normal list";
    screen->PrepareAddExp(Item("k-rune-6"));
    const auto listed = Listed();
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(listed[0], "k-rune-exp") << "lowest colour first";
    EXPECT_EQ(listed[1], big);
    screen->OnSortByLevel(); // a new order rebuilds the list
    for (const auto& uid : Listed()) {
        EXPECT_NE(uid, "k-rune-6") << "the rune being levelled";
        EXPECT_NE(uid, locked);
    }
    // Experience items keep the lead under the level order too, ahead of the runes.
    EXPECT_EQ(Listed().front(), "k-rune-exp");
    // Level-up mode swaps the controls: the sub-panel and the one-key button come in and
    // auto-equip goes out.
    EXPECT_TRUE(Shown(screen->RuneUpgradePanel));
    EXPECT_TRUE(Shown(screen->OneKeyButton));
    EXPECT_FALSE(Shown(screen->AutoEquipButton));
}

TEST_F(RuneUIPanelTest, MaterialPicksStopAtTheTopLevelAndAtTheOwnedCount) {
    const std::string big = Give("3302", 5);
    // Level 14 needs 800: the second 500 crosses the top and is still taken, the third is refused.
    screen->PrepareAddExp(LocalRune(14));
    auto* icon = Icon(big);
    ASSERT_NE(icon, nullptr);
    for (int i = 0; i < 3; ++i)
        screen->OnMaterialClick(icon);
    EXPECT_EQ(Picked(big), 2);
    EXPECT_EQ(icon->Count->text, "2/5");
    EXPECT_TRUE(Shown(icon->Select));
    EXPECT_EQ(screen->RuneUpgradePanel->SelectedMaterials(), screen->_OperationSelectItems)
        << "the sub-panel previews the screen's own picks";
    // The cost: floor(1000 x 0.5) with no fate reduction.
    EXPECT_EQ(screen->CostMoneyText->text, "500");

    // Far from the top a stack of 5 takes five units, the sixth tap does nothing.
    screen->CancelOperation();
    // Level 0 needs 6750 and 5 x 500 = 2500 stays below it, so here the stack's size is the limit
    // and not the top level.
    screen->PrepareAddExp(LocalRune(0));
    // Looked up again, since starting another level-up lists the materials anew.
    icon = Icon(big);
    for (int i = 0; i < 6; ++i)
        screen->OnMaterialClick(icon);
    EXPECT_EQ(Picked(big), 5);
    // Cutting back takes off one unit and leaves the rest of the stack picked.
    screen->OnMaterialCutBack(icon);
    EXPECT_EQ(Picked(big), 4);
    EXPECT_EQ(icon->Count->text, "4/5");

    // A rune as material is picked by one tap and dropped by the next.
    auto* rune = Icon("k-rune-3");
    ASSERT_NE(rune, nullptr);
    // A rune is a single unit, so a second tap drops it where a stack would count on.
    screen->OnMaterialClick(rune);
    EXPECT_EQ(Picked("k-rune-3"), 1);
    screen->OnMaterialClick(rune);
    EXPECT_EQ(Picked("k-rune-3"), 0);
    EXPECT_FALSE(Shown(rune->Select));
}

TEST_F(RuneUIPanelTest, OneKeyPicksWhileTheNeedIsZeroOrMoreAndNothingAtTheTop) {
    // Level 14 with 600 of 800: the need is 200; items worth 100 are picked while it is 0 or more, so three.
    screen->PrepareAddExp(LocalRune(14, 600));
    screen->OneKeyMaterial();
    // The need stands at 200, 100 and 0 before the three picks and at -100 after them; a need of
    // exactly 0 still admits one more item.
    EXPECT_EQ(Picked("k-rune-exp"), 3);
    auto* icon = Icon("k-rune-exp");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Count->text, "3/10");
    EXPECT_TRUE(Shown(icon->Select));

    // Starting on another rune drops the three picks above. At level 15 there is nothing left to
    // gain, so one-key adds none.
    screen->PrepareAddExp(LocalRune(15));
    screen->OneKeyMaterial();
    EXPECT_TRUE(screen->_OperationSelectItems->empty());
    // Cleared so that the last check sees only requests made from here on.
    ForgetSent();
    // Between them the confirm and the tap at the top raise one box, add no pick and send no
    // upgrade request.
    screen->OnOperationOK();
    screen->OnMaterialClick(Icon("k-rune-exp"));
    EXPECT_TRUE(screen->_OperationSelectItems->empty());
    EXPECT_EQ(scene.BoxTexts(), std::vector<std::string>{"UI_MsgBox_Confirm|UI_Rune_MaxUpgrade"});
    EXPECT_TRUE(SentTo(Game::RuneManager::RuneUpgradeRoute).empty());
}

TEST_F(RuneUIPanelTest, ConfirmingWithNothingPickedDoesNothingInEitherMode) {
    for (const Mode mode : {Mode::AddExp, Mode::BatchSell}) {
        if (mode == Mode::AddExp) {
            screen->PrepareAddExp(Item("k-rune-6"));
        } else {
            screen->BatchDecompose();
        }
        // With no picks the confirm raises no box and sends nothing, and the mode stays as it was
        // so that picking can go on.
        screen->OnOperationOK();
        Step();
        EXPECT_EQ(screen->_NowOperationMode, mode);
        EXPECT_TRUE(scene.BoxTexts().empty());
        // Returns to the normal mode so the next one does not start on top of this one.
        screen->CancelOperation();
    }
    EXPECT_TRUE(SentTo(Game::RuneManager::RuneUpgradeRoute).empty());
    EXPECT_TRUE(SentTo("ItemHandler.SellItems").empty());
}

TEST_F(RuneUIPanelTest, ALevelUpSendsThePicksAndStartsAgainOnTheUpgradedRune) {
    screen->PrepareAddExp(Item("k-rune-6"));
    // Two taps take two units of one stack, so the request carries a single entry with count 2.
    screen->OnMaterialClick(Icon("k-rune-exp"));
    screen->OnMaterialClick(Icon("k-rune-exp"));
    screen->OnOperationOK();
    // The level rises with the server's answer and not with the confirm, so it has to be awaited.
    ASSERT_TRUE(WaitFor([&] { return Item("k-rune-6")->RuneData->Level > 0; }));
    const auto sent = SentTo(Game::RuneManager::RuneUpgradeRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["SupportRuneUIDs"], (Json{{"k-rune-exp", 2}}));
    // After the answer the screen opens the next round by itself: level-up mode again, on the rune
    // at its new level and with no picks. This is awaited separately because the item can be
    // updated before the panel shows it.
    ASSERT_TRUE(WaitFor([&] {
        const auto rune = screen->RuneUpgradePanel->RuneItemData();
        return rune && rune->RuneData->Level > 0 && screen->_NowOperationMode == Mode::AddExp;
    }));
    EXPECT_TRUE(screen->_OperationSelectItems->empty());
}

TEST_F(RuneUIPanelTest, ABatchSalePicksUnlockedRunesByTapAndSellsEachOnce) {
    const std::string locked = Give("3201");
    Item(locked)->IsLock = true;
    // Lists the runes again so that the new one has an icon to tap.
    screen->RefreshUI();
    screen->BatchDecompose();
    // In batch-sale mode ShowRuneInfo also picks: a locked rune is turned away with a toast, a
    // free one is picked by one tap and dropped by the next.
    screen->ShowRuneInfo(Icon(locked));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"UI_ItemLocked"});
    EXPECT_EQ(Picked(locked), 0);
    auto* icon = Icon("k-rune-3");
    screen->ShowRuneInfo(icon);
    screen->ShowRuneInfo(Icon("k-rune-6"));
    screen->ShowRuneInfo(Icon("k-rune-6"));
    EXPECT_EQ(Picked("k-rune-3"), 1);
    EXPECT_EQ(Picked("k-rune-6"), 0) << "a second tap drops the pick";
    EXPECT_TRUE(Shown(icon->Select));
    // Only k-rune-3 is still picked, so the total equals its single price.
    EXPECT_EQ(screen->CostMoneyText->text, std::to_string(Item("k-rune-3")->SoldSingleMoeny()));
    EXPECT_TRUE(Shown(screen->_RuneInfoUI_Left)) << "the tapped rune shows on the left";
    EXPECT_FALSE(Shown(screen->_RuneInfoUI_Left->Lock));

    // Confirming asks through a box first; the sale goes out when the box's own OK is pressed.
    screen->OnOperationOK();
    auto* box = scene.FirstBox();
    ASSERT_NE(box, nullptr);
    box->OnOKButtonClick();
    // Item gives null once the sold rune has left the inventory.
    ASSERT_TRUE(WaitFor([&] { return !Item("k-rune-3"); }));
    const auto sold = SentTo("ItemHandler.SellItems");
    ASSERT_EQ(sold.size(), 1u);
    // The request is searched as text, so the check does not hang on how the sale lines are laid
    // out.
    EXPECT_NE(sold[0].dump().find("k-rune-3"), std::string::npos);
    EXPECT_EQ(sold[0].dump().find("k-rune-6"), std::string::npos);
    ASSERT_TRUE(WaitFor([&] { return screen->_NowOperationMode == Mode::Normal; }));
    EXPECT_TRUE(screen->_OperationSelectItems->empty());
}

TEST_F(RuneUIPanelTest, AutoEquipSendsThePlanAndWearsTheBestRunePerSlot) {
    // The uids are not known until Give returns them, so takenOff and worn point into given by
    // index. Inventory order matters, because a later rune of better colour displaces one already
    // planned for its slot.
    struct Case {
        const char* what;
        std::vector<std::string> given; // in inventory order
        std::vector<int> takenOff;      // indexes into given
        int worn;                       // index into given worn afterwards, or -1
        std::size_t equipped;           // runes in the plan
    };
    // Each case builds on the one before; slot 5 first, then slot 4, then nothing better to find.
    const std::vector<Case> cases = {
        {"colour 3 then colour 4 for an empty slot", {"3205", "3207"}, {0}, 1, 5},
        {"colour 2 then colour 0", {"3209", "3204"}, {}, 0, 6},
        {"already the best", {}, {}, -1, 6},
    };
    // In the first case 3205 is planned for slot 5 and then displaced by 3207, so it lands in the
    // unequip list although no role wore it. The plan holds k-rune-1, k-rune-2, k-rune-3, k-rune-6
    // and 3207, five in all. In the second, 3209 comes first and 3204 ranks below it, so nothing
    // is displaced and the plan grows to six.
    for (const auto& c : cases) {
        std::vector<std::string> uids;
        for (const auto& id : c.given)
            uids.push_back(Give(id));
        // Forgotten in each round, so that front() below is this round's request and not an
        // earlier one.
        ForgetSent();
        screen->OnAutoEquip();
        ASSERT_TRUE(WaitFor([&] { return !SentTo(Game::RuneManager::SaveRuneEquipRoute).empty(); })) << c.what;
        // With worn at -1 there is no change to wait for; the plan is sent all the same.
        ASSERT_TRUE(WaitFor([&] { return c.worn < 0 || Item(uids[c.worn])->EquipRoleID == "1002"; })) << c.what;
        const auto body = SentTo(Game::RuneManager::SaveRuneEquipRoute).front();
        std::vector<std::string> off;
        for (int index : c.takenOff)
            off.push_back(uids[index]);
        // The body may lack an unequip list, which then counts as empty.
        const auto unequip = body.value("UnEquipRuneList", Json::array()).get<std::vector<std::string>>();
        EXPECT_EQ(unequip, off) << c.what;
        const auto equip = body["EquipRuneList"]["1002"].get<std::vector<std::string>>();
        EXPECT_EQ(equip.size(), c.equipped) << c.what << ": the worn runes, the free ones and each slot's best";
        // A rune that lost its slot must be missing from the plan and still belong to no role.
        for (std::size_t i = 0; i < uids.size(); ++i) {
            const bool best = static_cast<int>(i) == c.worn;
            EXPECT_EQ(std::count(equip.begin(), equip.end(), uids[i]), best ? 1 : 0) << c.what << " " << i;
            EXPECT_EQ(Item(uids[i])->EquipRoleID, best ? "1002" : "") << c.what << " " << i;
        }
    }
}

TEST_F(RuneUIPanelTest, TappingAnEmptySlotFiltersThePositionTabAndHidesTheRightPanel) {
    const std::string spare = Give("3201"); // a free rune for the worn slot 1
    // Starts from the kind tab, so that the slot tap below has to switch back to the position tab.
    screen->ShowRuneSet();
    EXPECT_EQ(screen->_NowTabMode, RuneUIPanel::eTabMode::Kind);
    EXPECT_EQ(screen->_SetIDs, std::vector<std::string>{"RS_1"}) << "RS_2's feature switch is off";
    EXPECT_FALSE(Shown(screen->RuneItemsObject));

    screen->ShowRuneInfo(*screen->RuneItemList[3]); // slot 4, empty
    EXPECT_EQ(screen->_NowTabMode, RuneUIPanel::eTabMode::Position);
    // Part ids run from "1" to "6" while the lists count from 0, so index 3 is part 4.
    EXPECT_EQ(screen->_NowPartID, "4");
    for (std::size_t i = 0; i < screen->PartObjects.size(); ++i)
        EXPECT_EQ(Shown(screen->PartObjects[i]), i == 3) << i;
    EXPECT_TRUE(Listed().empty()) << "no free rune of slot 4";

    // A free rune of slot 1 stands on the right beside the worn one on the left.
    screen->ShowRuneInfo(*screen->RuneItemList[0]);
    // The worn k-rune-1 has the same slot but is left out, as the list holds free runes.
    EXPECT_EQ(Listed(), std::vector<std::string>{spare});
    screen->ShowRuneInfo(Icon(spare));
    EXPECT_EQ(screen->_RuneInfoUI_Right->Item()->UID(), spare);
    EXPECT_EQ(screen->_RuneInfoUI_Left->Item()->UID(), "k-rune-1");
    EXPECT_TRUE(Shown(screen->_RuneInfoUI_Right));
    // Slot 4 has no rune to show, so the comparison on the right goes away while the left keeps
    // the last rune.
    screen->ShowRuneInfo(*screen->RuneItemList[3]);
    EXPECT_FALSE(Shown(screen->_RuneInfoUI_Right));
    EXPECT_TRUE(Shown(screen->_RuneInfoUI_Left)) << "left as it was";
    EXPECT_EQ(screen->_RuneInfoUI_Left->Item()->UID(), "k-rune-1");

    // Index 2 stands for slot 3, whose one free rune is k-rune-3.
    screen->OnChangeShowPart(*screen->PartObjects[2]);
    EXPECT_EQ(Listed(), std::vector<std::string>{"k-rune-3"});
}

TEST_F(RuneUIPanelTest, RoleButtonsWrapAroundTheOwnedRoles) {
    // Three more roles beside 1002 make four to step through.
    for (const char* id : {"1001", "1003", "1004"}) {
        auto role = std::make_shared<Game::RoleData>();
        role->_id = std::string("r-") + id;
        role->StaticID = id;
        account->AccountData->RoleMap[id] = role;
    }
    // The order is asked of the role manager, so the test does not depend on how roles are ranked.
    const auto order = account->RoleManager->SortRoleList(false);
    ASSERT_EQ(order.size(), 4u);
    std::vector<std::string> told;
    screen->onChangeRole = [&](std::shared_ptr<Game::RoleData> role) { told.push_back(role->StaticID); };
    // Starting on the last role forces the step to the right to wrap round to the first.
    screen->SetData(order.back()->StaticID);
    // Empties the log so that only the reports of the next step are compared.
    told.clear();
    screen->OnRight();
    EXPECT_EQ(screen->_NowRoleID, order.front()->StaticID);
    // One step reports the new role twice, so a listener has to cope with the repeat.
    EXPECT_EQ(told, (std::vector<std::string>{order.front()->StaticID, order.front()->StaticID}));
    screen->OnLeft();
    EXPECT_EQ(screen->_NowRoleID, order.back()->StaticID);

    told.clear();
    screen->SetData("9999");
    EXPECT_TRUE(told.empty()) << "a role the account does not own";
}

TEST_F(RuneUIPanelTest, HidingCancelsALevelUpAndClearsTheRunesNewMarks) {
    // Set by hand so that hiding has a mark to clear.
    Item("k-rune-3")->IsNew = true;
    screen->PrepareAddExp(Item("k-rune-6"));
    screen->OnMaterialClick(Icon("k-rune-exp"));
    screen->Hide();
    Step();
    EXPECT_EQ(screen->_NowOperationMode, Mode::Normal);
    EXPECT_TRUE(screen->_OperationSelectItems->empty());
    // The panel's own flag is read instead of Shown, which would be false under a hidden screen
    // whatever state the sub-panel was left in.
    EXPECT_FALSE(screen->RuneUpgradePanel->gameObject().activeSelf());
    EXPECT_FALSE(Item("k-rune-3")->IsNew);
    EXPECT_FALSE(screen->_IsViewed);
}

} // namespace
