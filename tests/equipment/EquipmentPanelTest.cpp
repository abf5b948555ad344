/*
 * Drives the equipment screen through its own handlers while a test account server answers, then
 * checks the panel's fields, the inventory records and the requests that arrived. SetUp loads the
 * tables, logs in and opens the panel, and each test then calls handlers directly instead of
 * simulating touches. Pieces from Give are known to the server and can be worn or spent there,
 * while those from Own exist on the client alone, which suits list tests and refusals. Replies
 * arrive later, so tests wait for a state with WaitFor before reading results, and step some extra
 * frames where they must show that nothing more happens.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "engine/base/Log.h"
#include "equipment/ShippedTables.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/ui/EquipmentInfo.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "pets/PetFateManager.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "presentation/EffectControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenScene.h"

namespace {

using gc_test::DemoTable;
using Mode = Game::EquipmentPanel::eOperatorMode;

// The known account (role 1002, whose special weapon is type 2, wearing a sword on 20 and an armour on 2) logged in
// over the demo tables and a few rows of our own: X2002, an experience item worth 2002, and T_CAP, a piece whose
// group has two levels with 100 experience between them, and T_DEAR, a piece of the same shape that costs 50 money
// per point of experience. The equipment screen is opened from its template.
class EquipmentPanelTest : public gc_test::AccountServerTest {
protected:
    // The base class part is built before the members, so account already exists when the scene is
    // made from it.
    EquipmentPanelTest() : scene(account.get()) {}
    void SetUp() override {
        // The added rows are linked by name across three tables: item T_CAP names the equipment
        // row E_T_CAP, which names the level group LG_T_CAP. Renaming one of them means renaming
        // it in the other tables too. The rows are appended straight to the demo text, so that
        // text has to end with a line break.
        Game::ItemStaticData::InitStaticData(
            DemoTable("ITEM") + "X2002,19,N,0,2,0,0,0,,5,999,,I,1,,0,Material-Exp,2002,0,,,0,1,Icon/Item/EquipExp\n"
                                "T_CAP,2,N,1,2,1,5,1,4,200,1,E_T_CAP,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,2\n"
                                "T_DEAR,2,N,3,2,1,5,1,4,200,1,E_T_DEAR,I,1,,0,Equip,0,0.5,,1901,1,1,Icon/Item/Glove\n",
            true);
        Game::EquipStaticData::InitStaticData(
            DemoTable("Equipment") +
                "E_T_CAP,SET_1,LG_T_CAP,CG_T_CAP,MAJ_WEAPON,SUB_WEAPON,2,,,Sword,,ATTR_EQUIP_WEAPON,,,1\n"
                "E_T_DEAR,SET_1,LG_T_DEAR,CG_T_CAP,MAJ_ARMOUR,SUB_ARMOUR,1,,,,,ATTR_EQUIP_ARMOUR,,,1\n",
            true);
        // Level 1 of each group asks for 100 experience and level 2 for none, which makes level 2
        // the top. The next number is the money per point: 100 points cost 0.5 x 100 = 50 for
        // T_CAP, but 50 x 100 = 5000 for T_DEAR.
        Game::EquipLevelGroupStaticData::InitStaticData(DemoTable("EquipLevelGroup") +
                                                            "LG_T_CAP,1,100,0.5,1.0\nLG_T_CAP,2,0,0.5,1.0\n"
                                                            "LG_T_DEAR,1,100,50,1.0\nLG_T_DEAR,2,0,50,1.0\n",
                                                        true);
        ASSERT_TRUE(Login());
        ForgetSent();
        gc_test::ScreenScene::UseTexts("");
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        // The panel is handed over by a callback, possibly some frames later, so SetUp steps until
        // the pointer is set and stops the test if it never is. SetData and SetAction come after
        // that, and one more step lets the opened screen draw before a test touches it.
        scene.main->ShowPanelAsync<Game::EquipmentPanel>(Game::EquipmentPanel::Name,
                                                         [this](Game::EquipmentPanel* shown) { panel = shown; });
        ASSERT_TRUE(StepUntil([this] { return panel != nullptr; }));
        panel->SetData("1002", Mode::Normal);
        panel->SetAction();
        Step();
    }

    // A client-side record (the lists only read the inventory).
    ItemPtr Own(const std::string& uid, const std::string& itemId, int level = 1, int count = 1) {
        // The record goes into the inventory without the server hearing of it, so a request that
        // names it is refused. The returned pointer is the one the inventory holds, which lets
        // tests change the role, part or experience after adding it.
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        item->Count = count;
        const auto row = Game::ItemStaticData::GetStaticData(itemId);
        // Only equipment rows get EquipData. Materials and unknown ids go without it and their
        // level argument is ignored; tests rely on this to tell pieces from other items.
        if (row && row->IsEquipType()) {
            item->EquipData = std::make_shared<Game::EquipData>();
            item->EquipData->ItemID = itemId;
            item->EquipData->EquipID = row->Value;
            item->EquipData->Level = level;
        }
        Owned().push_back(item);
        return item;
    }
    static std::vector<std::string> Uids(const std::vector<ItemPtr>& items) {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(item->UID());
        return out;
    }
    // Every piece the role wears, by part.
    std::map<std::string, std::string> Worn(const std::string& roleId) {
        // The values are item ids such as "1131", not unique ids. The map has one entry per part,
        // so two pieces recorded on the same part count once, and a size of nine means nine
        // different parts are filled.
        std::map<std::string, std::string> out;
        for (const auto& item : Owned())
            if (item && item->EquipData && item->EquipRoleID == roleId) out[item->EquipPart] = item->StaticID();
        return out;
    }
    Game::ItemIconControl* IconOf(const ItemPtr& item) {
        // The step lets the grid catch up with the last list change before its icons are searched.
        // Records are compared by pointer, so after a reply has replaced a record the old pointer
        // finds nothing; an item that is not listed gives null.
        Step();
        for (auto* icon :
             panel->ItemGridListUIControl->gameObject().GetComponentsInChildren<Game::ItemIconControl>(false))
            if (icon->ItemData() == item) return icon;
        return nullptr;
    }
    // An empty reference reads as hidden instead of crashing the test.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    // Enters level-up mode for the piece with only these items owned besides it.
    void LevelUp(const ItemPtr& piece) {
        panel->OnAddExp(piece);
        // A failed ASSERT leaves only this helper, not the test that called it: the step below is
        // skipped and the caller carries on.
        ASSERT_EQ(panel->_NowMode, Mode::AddExp);
        Step();
    }
    std::string Label(Game::ItemIconControl* icon) { return icon && icon->Count ? icon->Count->text : "?"; }
    bool Marked(Game::ItemIconControl* icon) { return icon && Shown(icon->Select); }

    // Destroyed before the base class part, so the account it was built from outlives it. The
    // panel pointer below is only borrowed.
    gc_test::ScreenScene scene;
    Game::EquipmentPanel* panel = nullptr;
};

TEST_F(EquipmentPanelTest, TheGridListsThePartsPiecesSpecialWeaponFirstInTheEquipmentOrder) {
    Owned().clear();
    // The first three records must stay out of the list: two are worn, one of them by another
    // role, and the third is an experience item rather than a piece.
    Own("worn", "1102")->EquipRoleID = "1002";
    Own("other-role", "1103")->EquipRoleID = "1001";
    Own("exp", "7002", 1, 5);
    Own("a", "1101", 1);
    Own("b", "1121", 1);
    Own("c", "1131", 1);
    Own("d", "1101", 5);
    Own("e", "1131", 3);
    Own("f", "1105", 1);
    Own("g", "1106", 1);
    Own("h", "1101", 5);
    struct Case {
        const char* part;
        std::vector<std::string> listed;
    };
    // Pieces of weapon type 2 first whatever their colour; then colour 4, colour 3 by the larger id, colour 2 by
    // level, the two equal ones in inventory order.
    const std::vector<std::string> all{"e", "c", "b", "g", "f", "d", "h", "a"};
    // Part "20" narrows the list to the role's weapon type, here the two 1131 pieces, while part
    // "2" still offers every free piece. The cases share one panel, so the closing "" shows that
    // an earlier choice of part does not stick.
    const Case cases[] = {{"", all}, {"20", {"e", "c"}}, {"2", all}, {"", all}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        panel->OnClickEmptyEquipGrid(c.part);
        EXPECT_EQ(Uids(panel->_ShowItemList), c.listed);
    }

    // Level-up mode lists experience items, type 19 before type 16 and, within a type, the larger id first.
    Own("ore", "7003", 1, 2);
    Own("exp-4", "7004", 1, 2);
    // The mode is set by hand, without OnAddExp, so the list has to be refreshed explicitly. The
    // ore 7003 has a larger id than 7002 and still comes last, because the type is compared before
    // the id.
    panel->_NowMode = Mode::AddExp;
    panel->RefreshItems();
    EXPECT_EQ(Uids(panel->_ShowItemList), (std::vector<std::string>{"exp-4", "exp", "ore"}));
}

TEST_F(EquipmentPanelTest, TheArrowsStepThroughTheRoleOrderWithWrap) {
    auto& roles = account->AccountData->RoleMap;
    for (const char* id : {"1001", "1003"})
        roles[id] = std::make_shared<Game::RoleData>(Game::CharacterStaticData::GetStaticData(id));
    // Role 1004 is never added to the RoleMap, so this makes a record for it that exists only in
    // the order. That lets the cases aim at a role the account does not own.
    const auto role = [&](const std::string& id) {
        return roles.count(id) ? roles[id]
                               : std::make_shared<Game::RoleData>(Game::CharacterStaticData::GetStaticData(id));
    };
    std::vector<std::string> told;
    panel->onChangeRole = [&told](std::shared_ptr<Game::RoleData> changed) {
        told.push_back(changed ? changed->StaticID : "null");
    };
    struct Case {
        const char* name;
        std::vector<std::string> order;
        std::string shown;
        bool right;
        std::string expected;
    };
    const std::vector<std::string> three{"1001", "1002", "1003"};
    // A shown role that is not in the order steps right to the first entry and left to the last. A
    // step onto an unowned role is dropped: the shown role and the selected part stay, and the
    // callback is not called.
    const Case cases[] = {
        {"left of the first", three, "1001", false, "1003"},
        {"right of the last", three, "1003", true, "1001"},
        {"right in the middle", three, "1001", true, "1002"},
        {"a missing role, right", three, "1004", true, "1001"},
        {"a missing role, left", three, "1004", false, "1003"},
        {"an unowned target", {"1002", "1004"}, "1002", true, "1002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Game::RoleData>> order;
        for (const auto& id : c.order)
            order.push_back(role(id));
        panel->_RoleID = c.shown;
        // Set afresh for each case, so that the check below can tell a part cleared by a real move
        // from one left alone.
        panel->NowSelectPart = "20";
        told.clear();
        panel->StepRole(order, c.right);
        EXPECT_EQ(panel->_RoleID, c.expected);
        const bool moved = c.expected != c.shown;
        EXPECT_EQ(told, moved ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
        EXPECT_EQ(panel->NowSelectPart, moved ? "" : "20");
    }
}

TEST_F(EquipmentPanelTest, AutoEquipFillsNinePartsWithTheBestPiecesOneRequestAtATime) {
    // Given by the server, since it must accept the wear requests. Seven gifts join the account's
    // three swords, glove and armour: 12 pieces, of which nine are worn and three stay free.
    for (const char* id : {"1131", "1131", "1121", "1105", "1106", "1107", "1108"})
        ASSERT_FALSE(Give(id).empty());
    ForgetSent();
    panel->OnAutoEquip();
    // A record shows its new place before the server has answered, so nine worn pieces do not yet
    // mean the run is over. The connection cover going away does.
    ASSERT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow() && Worn("1002").size() == 9; }));
    const auto worn = Worn("1002");
    EXPECT_EQ(worn.at("20"), "1131") << "the best piece of the role's weapon type";
    EXPECT_EQ(worn.at("1"), "1121") << "the best piece overall, not of the role's weapon type";
    std::size_t free = 0;
    for (const auto& item : Owned())
        if (item->EquipData && item->EquipRoleID.empty()) ++free;
    EXPECT_EQ(free, 3u) << "twelve candidates, nine parts";
    const auto sent = SentTo("ItemHandler.SetItemEquipRole");
    ASSERT_EQ(sent.size(), 11u) << "two pieces off, nine on";
    EXPECT_EQ(sent[0]["RoleGenre"], "");
    EXPECT_EQ(sent[1]["RoleGenre"], "");
    EXPECT_EQ(sent[2]["RoleGenre"], "1002");
    EXPECT_EQ(sent[2]["EquipPart"], "1") << "parts go out in the order the best pieces filled them";
    // The slots show what the role now wears.
    ASSERT_EQ(panel->EquipingIcons.size(), 9u);
    // The slot index is not the part number. Index 8 shows part "20", whereas index 1 shows part
    // "2" and index 3 shows part "4".
    EXPECT_EQ(panel->EquipingIcons[8]->ItemIcon->ItemData()->StaticID(), "1131");
}

TEST_F(EquipmentPanelTest, AutoEquipWithoutAPieceOfTheRolesWeaponLeavesTheMainWeaponEmpty) {
    panel->OnAutoEquip();
    ASSERT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow() && Worn("1002").size() == 5; }));
    const auto worn = Worn("1002");
    EXPECT_EQ(worn.count("20"), 0u);
    // Keys sort as text, so "20" would fall between "2" and "3" and the first and last key would
    // not reveal it; hence the separate count above. With five entries running from "1" to "5" and
    // no "20", the pieces fill parts 1 to 5.
    EXPECT_EQ((std::set<std::string>{worn.begin()->first, worn.rbegin()->first}), (std::set<std::string>{"1", "5"}));
}

TEST_F(EquipmentPanelTest, AutoEquipWithNothingToDoSendsNothingAndEndsHidden) {
    std::erase_if(Owned(), [](const ItemPtr& item) { return item->EquipData != nullptr; });
    panel->OnAutoEquip();
    Step(5);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    // Gives a request put off to a later frame time to reach the server before the check that none
    // did.
    Step(30);
    EXPECT_TRUE(SentTo("ItemHandler.SetItemEquipRole").empty());
}

TEST_F(EquipmentPanelTest, RemoveAllEndsWhenEveryReplyIsInEvenWithARefusal) {
    // A piece the server does not know: its take-off is refused and the client puts it back.
    const auto unknown = Own("not-on-server", "1104");
    unknown->EquipRoleID = "1002";
    unknown->EquipPart = "4";
    panel->SetData("1002", Mode::None);
    ForgetSent();
    panel->OnAutoRemove();
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    // Three requests are the sword, the armour and the unknown piece. The refused one must count
    // towards the end of the run like the others, or the cover would stay up for good.
    ASSERT_TRUE(
        WaitFor([&] { return SentTo("ItemHandler.SetItemEquipRole").size() == 3 && !Game::ConnectionUI::IsShow(); }));
    EXPECT_EQ(Worn("1002"), (std::map<std::string, std::string>{{"4", "1104"}}));
    EXPECT_EQ(panel->EquipingIcons[3]->ItemIcon->ItemData(), unknown) << "the screen was redrawn";
    EXPECT_EQ(panel->EquipingIcons[8]->ItemIcon->ItemData(), nullptr);
}

TEST_F(EquipmentPanelTest, ThePriceIsTheReducedFloorOfTheRateTimesTheExperience) {
    // The discount is found through a chain: PetFateMap lists FATE_T for the pet P2001, FATE_T
    // names the skill FSK_T, and that row carries the 0.2.
    Game::PetFateSkillStaticData::InitStaticData(
        DemoTable("PetFateSkill") + "FSK_T,0,0,0,0,0,0.2,0,0,0,,0,0,0,0,0,0,0,0,0\n", true);
    Game::PetFateStaticData::InitStaticData(DemoTable("PetFate") + "FATE_T,N,I,P2001,,1,0,FSK_T,\n", true);
    panel->_NowSelectItem = Item("k-sword-2");
    // The pick is written straight into the map, so no icon or level-up mode is needed. The value
    // 2002 is chosen for its remainder: 800.8 would round to 801, so an expected 800 proves that
    // the price is cut down.
    panel->_AddMaterialMap = {{Own("x", "X2002"), 1}};
    struct Case {
        std::map<std::string, std::vector<std::string>> fates;
        long long cost;
    };
    // 0.5 x 2002 = 1001, less a fifth: floor(800.8).
    const Case cases[] = {{{}, 1001}, {{{"P2001", {"FATE_T"}}}, 800}};
    for (const Case& c : cases) {
        account->PetFateManager->GetPetFateData(false)->PetFateMap = c.fates;
        EXPECT_EQ(panel->GetAddExpCostMoney(), c.cost);
        // No frame is stepped since the price was asked for, so computing it is also what writes
        // the label.
        EXPECT_EQ(panel->AddExpMoney->text, std::to_string(c.cost));
    }
}

TEST_F(EquipmentPanelTest, ConfirmSendsWithJustEnoughMoneyAndOnlyAsksWithOneLess) {
    const auto piece = Item("k-sword-2");
    LevelUp(piece);
    auto* exp = IconOf(Item("k-exp"));
    ASSERT_NE(exp, nullptr);
    panel->OnMaterialClick(exp);
    ASSERT_EQ(panel->GetAddExpCostMoney(), 25) << "0.5 x 50";

    Info().Money = 24;
    panel->OnUpgradeOK();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_MsgBox_MoneyNotEnoughConfirmBuy"}));
    EXPECT_EQ(panel->AddExpMoney->color, eng::Color::red);
    Step(10);
    EXPECT_TRUE(SentTo("EquipHandler.AddExp").empty());
    // Declining closes the box, so the second confirm starts with a clear screen and the same pick
    // still in place.
    scene.FirstBox()->OnNOButtonClick();

    Info().Money = 25;
    panel->OnUpgradeOK();
    // The reply puts a new record in place of the old one, so a changed pointer is the sign that
    // the upgrade arrived. From here on the piece must be read through _NowSelectItem, as the
    // local pointer still holds the old record.
    ASSERT_TRUE(WaitFor([&] { return panel->_NowSelectItem != piece; }));
    const auto sent = SentTo("EquipHandler.AddExp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["ItemUID"], "k-sword-2");
    EXPECT_EQ(panel->_NowSelectItem->EquipData->Exp, 50);
    EXPECT_EQ(panel->_NowMode, Mode::AddExp) << "the player can go on feeding the piece";
    EXPECT_TRUE(panel->_AddMaterialMap.empty());
    // After the upgrade show the left panel shows the new record and the full-screen info opens on it.
    ASSERT_TRUE(WaitFor([&] { return panel->LeftEquipInfo->Item() == panel->_NowSelectItem; }));
    EXPECT_NE(Game::ItemInfo_FullScreen::Existing(), nullptr);
}

TEST_F(EquipmentPanelTest, PicksStopOnceThePreviewReachesTheCap) {
    Owned().clear();
    const auto piece = Own("cap", "T_CAP");
    const auto exp = Own("exp", "7004", 1, 10);
    LevelUp(piece);
    auto* icon = IconOf(exp);
    ASSERT_NE(icon, nullptr);
    // One unit is worth 50, so the preview goes from 0 to 50 to 100, the whole need of level 1.
    // The third tap is refused because of the cap and not the stock, which still has eight units.
    panel->OnMaterialClick(icon);
    panel->OnMaterialClick(icon); // 100 experience: the cap, still taken
    panel->OnMaterialClick(icon);
    EXPECT_EQ(Game::equip_screen::UnitsOf(panel->_AddMaterialMap, exp), 2);
    EXPECT_EQ(Label(icon), "2/10");
    EXPECT_TRUE(scene.BoxTexts().empty()) << "refused without a message";
}

TEST_F(EquipmentPanelTest, ATapAddsToAType19PickTakesBackFromAType16OneAndMinusEmptiesTheLast) {
    Owned().clear();
    const auto piece = Own("piece", "1101");
    const auto exp = Own("exp", "7004", 1, 10);
    const auto ore = Own("ore", "7003", 1, 3);
    LevelUp(piece);
    auto* expIcon = IconOf(exp);
    auto* oreIcon = IconOf(ore);
    ASSERT_NE(expIcon, nullptr);
    ASSERT_NE(oreIcon, nullptr);
    // A type 19 item shows picked and held units from the start, while a type 16 one that is not
    // picked shows just the number held, as the "3" further down.
    EXPECT_EQ(Label(expIcon), "0/10");

    panel->OnMaterialClick(expIcon);
    panel->OnMaterialClick(expIcon);
    EXPECT_EQ(Game::equip_screen::UnitsOf(panel->_AddMaterialMap, exp), 2);
    EXPECT_EQ(Label(expIcon), "2/10");
    panel->OnMaterialClick(oreIcon);
    EXPECT_EQ(Game::equip_screen::UnitsOf(panel->_AddMaterialMap, ore), 1);
    EXPECT_TRUE(Marked(oreIcon));
    panel->OnMaterialClick(oreIcon);
    EXPECT_EQ(Game::equip_screen::UnitsOf(panel->_AddMaterialMap, ore), 0) << "the second tap gives the unit back";
    EXPECT_FALSE(Marked(oreIcon));
    EXPECT_EQ(Label(oreIcon), "3");

    panel->OnMaterialCutBack(expIcon);
    EXPECT_EQ(Label(expIcon), "1/10");
    EXPECT_TRUE(Marked(expIcon));
    // Taking back the last unit removes the entry from the map instead of leaving it with zero
    // units, and the mark and the price go with it. UnitsOf reads a missing entry as 0.
    panel->OnMaterialCutBack(expIcon);
    EXPECT_EQ(Label(expIcon), "0/10");
    EXPECT_FALSE(Marked(expIcon));
    EXPECT_TRUE(panel->_AddMaterialMap.empty());
    EXPECT_EQ(panel->AddExpMoney->text, "0");
}

TEST_F(EquipmentPanelTest, OneKeyForANeedOfOnePicksOneUnitOfTheSmallest) {
    Owned().clear();
    const auto piece = Own("cap", "T_CAP");
    // With 99 of 100 points the piece needs a single one, so even the smallest item overshoots.
    // The large stack is added before the small one, so the choice cannot come from inventory
    // order.
    piece->EquipData->Exp = 99;
    const auto large = Own("large", "7006", 1, 3);
    const auto small = Own("small", "7004", 1, 3);
    Own("middle", "7005", 1, 3);
    LevelUp(piece);
    panel->OneKeyMaterial();
    ASSERT_EQ(panel->_AddMaterialMap.size(), 1u);
    EXPECT_EQ(panel->_AddMaterialMap[0].first, small);
    EXPECT_EQ(panel->_AddMaterialMap[0].second, 1);
    EXPECT_EQ(Label(IconOf(small)), "1/3");
    EXPECT_FALSE(Marked(IconOf(large)));
}

TEST_F(EquipmentPanelTest, TheDetailBoxWithOnlyAMainWeaponShowsItsValuesAndZeroSums) {
    // Role and part are both cleared so that the sword on "20" is the only piece worn. The sums
    // for the other slots then have nothing to add and must read "0" rather than keep old text.
    Item("k-armour")->EquipRoleID.clear();
    Item("k-armour")->EquipPart.clear();
    panel->OnShowDetail();
    const auto sword = Item("k-sword")->AttributeData();
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(Shown(panel->DetailInfo));
    EXPECT_TRUE(Shown(panel->MainWeaponAttr));
    EXPECT_EQ(panel->MainWeapon_ATK->text, std::to_string(sword->ATTACK()));
    EXPECT_EQ(panel->MainWeapon_DEF->text, std::to_string(sword->DEFENSE()));
    EXPECT_EQ(panel->MainWeapon_HP->text, std::to_string(sword->MAX_HP()));
    // Shows that the sword really has values; if they were zero, the comparisons above would also
    // pass on labels that were never filled.
    EXPECT_NE(panel->MainWeapon_ATK->text, "0");
    for (const auto& sum : {panel->SecondaryWeapon_ATK, panel->SecondaryWeapon_DEF, panel->SecondaryWeapon_HP})
        EXPECT_EQ(sum->text, "0");
    for (const auto& row : panel->SecondaryEquipAttr)
        EXPECT_FALSE(Shown(row));
}

TEST_F(EquipmentPanelTest, EquipWithoutAPartTakesTheRolesWeaponToTheMainSlotAndRefusesAnyOther) {
    std::vector<std::string> told;
    panel->onEquipChange = [&told](std::shared_ptr<Game::ItemData> item, bool on) {
        told.push_back(item->UID() + (on ? "+" : "-"));
    };
    // The role's weapon type is 2 and this sword is of another, so it may not go on the main slot.
    // The callback still fires, so a listener cannot take it as proof that the piece was put on.
    panel->OnEquipChange(Item("k-sword-2"), true);
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|EquipCant"}));
    EXPECT_EQ(told, (std::vector<std::string>{"k-sword-2+"})) << "the role screen is told all the same";
    EXPECT_TRUE(Item("k-sword-2")->EquipRoleID.empty());
    scene.FirstBox()->OnOKButtonClick();

    const std::string bow = Give("1131");
    ASSERT_FALSE(bow.empty());
    ForgetSent();
    panel->OnEquipChange(Item(bow), true);
    // Read before the wait: the client moves both pieces at once, while the two requests, sword
    // off and bow on, are still under way.
    EXPECT_EQ(Worn("1002").at("20"), "1131") << "the sword on 20 makes way";
    EXPECT_TRUE(Item("k-sword")->EquipRoleID.empty());
    EXPECT_EQ(panel->EquipingIcons[8]->ItemIcon->ItemData(), Item(bow));
    ASSERT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow(); }));
    EXPECT_EQ(SentTo("ItemHandler.SetItemEquipRole").size(), 2u);
}

TEST_F(EquipmentPanelTest, FashionModeShowsOnlyTheFashionSlotsAndTheDataButtons) {
    panel->SetData("1002", Mode::Fashion);
    Step();
    EXPECT_TRUE(panel->_ShowItemList.empty());
    EXPECT_TRUE(Shown(panel->FashionIconObjects));
    EXPECT_FALSE(Shown(panel->EquipingIconObjects));
    EXPECT_TRUE(Shown(panel->EquipDataObject)) << "kept as Normal left it";
    // The name is read only when a check fails. By then Shown has returned true, so the reference
    // is known to be set.
    for (const auto* group : {&panel->BreakAllObject, &panel->AutoEquipObject, &panel->AutoRemoveObject,
                              &panel->CancelAddObject, &panel->AddExpObject, &panel->AutoExpObject,
                              &panel->AddClassObject, &panel->AddGemObject, &panel->EquipingShowHideButton})
        EXPECT_FALSE(Shown(*group)) << (*group)->name();
}

TEST_F(EquipmentPanelTest, TheBagCounterIsRedExactlyWhileTheBagIsFull) {
    // Full comes between two cases with one place left, so the last round proves that the counter
    // turns white again and does not merely start out white.
    for (const int missing : {1, 0, 1}) {
        Info().BagItemCount = Info().BagSize() - missing;
        Step();
        EXPECT_EQ(panel->BagItemCount->text,
                  std::to_string(Info().BagItemCount) + "/" + std::to_string(Info().BagSize()));
        EXPECT_EQ(panel->BagItemCount->color, missing == 0 ? eng::Color::red : eng::Color::white);
    }
}

TEST_F(EquipmentPanelTest, HidingGoesBackToNormalAndClearsTheNewMarksOncePerShowing) {
    LevelUp(Item("k-sword-2"));
    Item("k-sword-3")->IsNew = true;
    panel->Hide();
    EXPECT_EQ(panel->_NowMode, Mode::Normal);
    EXPECT_FALSE(Item("k-sword-3")->IsNew);
    EXPECT_FALSE(Shown(eng::Ref<eng::GameObject>(&panel->LeftEquipInfo->gameObject())));

    // Makes the object active without SetData, so the panel does not count this as a new showing
    // and the second Hide leaves the marks alone.
    panel->gameObject().SetActive(true);
    Item("k-sword-3")->IsNew = true;
    panel->Hide();
    EXPECT_TRUE(Item("k-sword-3")->IsNew) << "not shown through SetData since";
}

// ---- one-key level-up of the worn pieces ----

// The final redraws of one-key runs since the capture began.
std::size_t Redraws(const eng::log::Capture& capture) {
    // Matches the wording of a log line, so changing that message makes the one-key tests wait in
    // vain. The capture has to exist before the run starts, or the redraw is missed.
    std::size_t count = 0;
    for (const auto& entry : capture.Entries())
        if (entry.message.find("one-key level-up redraws") != std::string::npos) ++count;
    return count;
}

bool HasEffect(Game::EquipmentItem& slot, const std::string& name) {
    // Searches inactive children as well and accepts the name as part of a longer one, so an
    // effect counts even if it is not active at that moment.
    for (auto* effect : slot.gameObject().GetComponentsInChildren<Game::EffectControl>(true))
        if (effect->gameObject().name().find(name) != std::string::npos) return true;
    return false;
}

TEST_F(EquipmentPanelTest, OneKeyLevelsTheLeastExperiencedPieceFirstThenStopsWhereTheMoneyEnds) {
    ASSERT_FALSE(Give("7006", 5).empty());
    // The sword has the most experience; T_DEAR, between the two, needs 1000 experience bought at 50 per point.
    Item("k-sword")->EquipData->Exp = 50;
    // Known to the client alone, which does no harm here: the run ends on the price of this piece
    // before a request for it is sent.
    const auto dear = Own("dear", "T_DEAR");
    dear->EquipData->Exp = 20;
    dear->EquipRoleID = "1002";
    dear->EquipPart = "3";
    ForgetSent();
    eng::log::Capture capture;
    panel->OneKeyAddExp();
    ASSERT_TRUE(WaitFor([&] { return Redraws(capture) > 0; }));
    const auto sent = SentTo("EquipHandler.AddExp");
    // The order is armour, T_DEAR with 20 points, then the sword with 50. When the money fails at
    // T_DEAR the whole run stops; it does not skip ahead to the sword, even though that one is
    // cheaper per point.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["ItemUID"], "k-armour");
    EXPECT_EQ(Item("k-armour")->EquipData->Level, 10) << "fed up to the account's cap";
    EXPECT_TRUE(HasEffect(*panel->EquipingIcons[1], "FX_UI_ItemUP_5")) << "the armour's slot";
    EXPECT_FALSE(HasEffect(*panel->EquipingIcons[8], "FX_UI_ItemUP_5"));
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|UI_Item_UpgradeMoneyLack"}));
    Step(10);
    EXPECT_EQ(Redraws(capture), 1u);
    EXPECT_EQ(SentTo("EquipHandler.AddExp").size(), 1u);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

TEST_F(EquipmentPanelTest, OneKeyWithEveryPieceAtTheCapRedrawsOnceAndSendsNothing) {
    // Clearing the role is enough to count as not worn, so only the two capped pieces remain.
    // T_CAP at level 2 is at the top of its group and cannot take more experience.
    for (const char* uid : {"k-sword", "k-armour"})
        Item(uid)->EquipRoleID.clear();
    for (const char* part : {"1", "3"}) {
        const auto capped = Own(std::string("cap-") + part, "T_CAP", 2);
        capped->EquipRoleID = "1002";
        capped->EquipPart = part;
    }
    eng::log::Capture capture;
    panel->OneKeyAddExp();
    Step(10);
    EXPECT_EQ(Redraws(capture), 1u);
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|UI_Item_EquipAllMax"}));
    EXPECT_TRUE(SentTo("EquipHandler.AddExp").empty());
}

TEST_F(EquipmentPanelTest, OneKeyWithNothingWornOrNoExperienceItemDoesNothingButTheMessage) {
    struct Case {
        const char* name;
        bool wearsNothing;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"wearing nothing", true, {}},
        {"no experience item", false, {"UI_MsgBox_Msg|UI_Item_UpgradeMaterialLack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wearsNothing) {
            for (const char* uid : {"k-sword", "k-armour"})
                Item(uid)->EquipRoleID.clear();
        } else {
            // The first case took the sword off and both cases share one account, so it is put
            // back here. Otherwise the run would stop at wearing nothing and never look for
            // experience items.
            Item("k-sword")->EquipRoleID = "1002";
            std::erase_if(Owned(), [](const ItemPtr& item) { return item->StaticID() == "7004"; });
        }
        eng::log::Capture capture;
        panel->OneKeyAddExp();
        Step(10);
        // These two runs end before they begin, without a redraw, unlike the run with every piece
        // at its cap, which redraws once.
        EXPECT_EQ(Redraws(capture), 0u);
        EXPECT_EQ(scene.BoxTexts(), c.boxes);
        EXPECT_TRUE(SentTo("EquipHandler.AddExp").empty());
    }
}

TEST_F(EquipmentPanelTest, OneKeyEndsOnTheServersItemShortageWithItsMessageAndOneRedraw) {
    // A stack the client still counts but the server no longer holds.
    Own("gone", "7004", 1, 5);
    eng::log::Capture capture;
    panel->OneKeyAddExp();
    // The shortage is known only from the server's answer, so the test waits for the redraw that
    // ends the run. The further steps give a second redraw or request time to appear.
    ASSERT_TRUE(WaitFor([&] { return Redraws(capture) > 0; }));
    Step(10);
    EXPECT_EQ(Redraws(capture), 1u);
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|UI_Item_UpgradeMaterialContinuLack"}));
    EXPECT_EQ(SentTo("EquipHandler.AddExp").size(), 1u) << "the second worn piece is never tried";
    EXPECT_EQ(Item("k-sword")->EquipData->Level, 1);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

// ---- class-up mode ----

TEST_F(EquipmentPanelTest, ClassUpConfirmChecksMoneyFirstThenTheBoxAndNeverPicksALockedItem) {
    // Two keys get real texts, so the money box can be checked with its gap filled in: {0} becomes
    // "Money", giving "Not enough Money." The key for missing materials has no text here and shows
    // up as the key itself.
    gc_test::ScreenScene::UseTexts("UI_MsgBox_DKPNotEnough@Not enough {0}.\nUI_Item_Name_1@Money\n");
    const std::string charm = Give("1904", 3);
    ASSERT_FALSE(charm.empty());
    ForgetSent();
    struct Case {
        const char* name;
        long long money;
        std::vector<std::string> taps;
        std::map<std::string, int> picked;
        std::string box;
    };
    // The sword classes up for 1000 money with five class stones (held) and two more swords, or charms of its stars.
    const Case cases[] = {
        {"short of money and materials", 999, {}, {}, "Not enough Money."},
        {"materials short", 1000, {"k-sword-2"}, {{"k-sword-2", 1}}, "UI_Equip_AddClass_NotEnough"},
        {"a piece toggles off",
         1000,
         {"k-sword-2", "k-sword-3", "k-sword-2"},
         {{"k-sword-3", 1}},
         "UI_Equip_AddClass_NotEnough"},
        {"a locked piece is never picked",
         1000,
         {"locked", "k-sword-3"},
         {{"k-sword-3", 1}},
         "UI_Equip_AddClass_NotEnough"},
    };
    Item("k-sword-3")->IsLock = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock is driven by the case's name: a name containing "locked" locks k-sword-2, and
        // the tap called "locked" stands for that same piece. Renaming a case can therefore change
        // what it tests.
        Item("k-sword-2")->IsLock = std::string(c.name).find("locked") != std::string::npos;
        Info().Money = c.money;
        panel->OnAddClass(Item("k-sword"));
        ASSERT_EQ(panel->_NowMode, Mode::AddClass);
        EXPECT_EQ(panel->AddClassMoney->text, "1000");
        EXPECT_EQ(panel->AddClassMoney->color, c.money < 1000 ? eng::Color::red : eng::Color::white);
        for (const auto& tap : c.taps)
            panel->OnMatirialClassClick(IconOf(Item(tap == "locked" ? "k-sword-2" : tap)));
        std::map<std::string, int> picked;
        for (const auto& [item, units] : panel->_AddMaterialMap)
            picked[item->UID()] = units;
        EXPECT_EQ(picked, c.picked);
        panel->OnUpgradeOK();
        EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|" + c.box}));
        scene.FirstBox()->OnOKButtonClick();
        // Leaves class-up mode so that the next case enters it anew; the expected picks hold only
        // that case's own taps.
        panel->OnEquipInfoCloss();
        Step();
    }
    Item("k-sword-2")->IsLock = false;
    EXPECT_TRUE(SentTo("EquipHandler.ClassUp").empty());

    // A charm of the sword's stars counts up, one unit a tap, until the box is full.
    panel->OnAddClass(Item("k-sword"));
    auto* icon = IconOf(Item(charm));
    ASSERT_NE(icon, nullptr);
    // Two charms fill the box, so the third tap adds nothing although a third charm is held: 2/3
    // and not 3/3.
    for (int tap = 0; tap < 3; ++tap)
        panel->OnMatirialClassClick(icon);
    EXPECT_EQ(Game::equip_screen::UnitsOf(panel->_AddMaterialMap, Item(charm)), 2);
    EXPECT_EQ(Label(icon), "2/3");
    EXPECT_TRUE(panel->EquipAddClassMaterialUI->IsMaterialEnough());
    panel->OnMaterialClassCutBack(icon);
    panel->OnMaterialClassCutBack(icon);
    EXPECT_EQ(Label(icon), "0/3");
    EXPECT_FALSE(Marked(icon));
    EXPECT_TRUE(panel->_AddMaterialMap.empty());
}

TEST_F(EquipmentPanelTest, ClassUpSendsThePicksThenShowsTheNextCostAndKeepsItForATopPiece) {
    const auto before = Item("k-sword");
    panel->OnAddClass(before);
    for (const char* uid : {"k-sword-2", "k-sword-3"})
        panel->OnMatirialClassClick(IconOf(Item(uid)));
    panel->OnUpgradeOK();
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    // As with experience, the upgraded piece arrives as a new record. The id changes too, from
    // 1101 to 1111, while the request named the unique id k-sword.
    ASSERT_TRUE(WaitFor([&] { return panel->_NowSelectItem != before; }));
    const auto sent = SentTo("EquipHandler.ClassUp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["ItemUID"], "k-sword");
    EXPECT_EQ(panel->_NowSelectItem->StaticID(), "1111");
    EXPECT_EQ(panel->_NowMode, Mode::AddClass) << "now for the next class";
    EXPECT_TRUE(panel->_AddMaterialMap.empty());
    EXPECT_EQ(panel->AddClassMoney->text, "3000");
    EXPECT_EQ(Item("k-sword-2"), nullptr) << "the material pieces are spent";
    ASSERT_TRUE(WaitFor([&] { return Game::ItemInfo_FullScreen::Existing() != nullptr; }));
    EXPECT_EQ(panel->LeftEquipInfo->Item(), panel->_NowSelectItem);

    // A piece that reaches a step without a class row leaves the last cost on show.
    panel->OnAddClassReply(Own("top", "T_CAP"), before, 0);
    // The equipment row of T_CAP names the class group CG_T_CAP, for which SetUp adds no row, so
    // there is no new cost to write over the 3000.
    EXPECT_EQ(panel->AddClassMoney->text, "3000");
}

// ---- gem mode ----

TEST_F(EquipmentPanelTest, TheGemButtonShowsForAPieceWithHolesAndOpensGemMode) {
    auto& info = *panel->LeftEquipInfo;
    info.SetData(Own("no-holes", "T_CAP"), nullptr, false);
    EXPECT_FALSE(Shown(info.AddGemButton));
    info.SetData(Item("k-sword"), nullptr, false);
    EXPECT_TRUE(Shown(info.AddGemButton));
    // Called on the info box, not the panel: the box passes its piece on, the panel makes it the
    // selected item and enters gem mode, and the button hides while that mode is open.
    info.OnAddGem();
    EXPECT_EQ(panel->_NowMode, Mode::Gem);
    EXPECT_EQ(panel->_NowSelectItem, Item("k-sword"));
    EXPECT_TRUE(Shown(panel->AddGemObject));
    EXPECT_FALSE(Shown(info.AddGemButton));
}

TEST_F(EquipmentPanelTest, GemModeListsTheHoleColoursSetsTheCardsGemAndUndoesARefusedSet) {
    Own("green", "3603"); // a colour the sword has no hole for
    // Returns a copy of a static list that outlives a single action, so the list is cleared before
    // each step whose toasts are checked.
    const auto toasts = [] { return Game::FloatingUpMessage_Fast::StackMessageList; };
    panel->OnAddGem(Item("k-sword"));
    Step();
    const auto listed = Uids(panel->_ShowItemList);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), (std::set<std::string>{"k-gem-red", "k-gem-blue"}));

    panel->OnUpgradeOK();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_GemAddMsg_4"}));
    scene.FirstBox()->OnOKButtonClick();
    Step();

    auto* red = IconOf(Item("k-gem-red"));
    auto* blue = IconOf(Item("k-gem-blue"));
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    panel->OnShowEquipInfo(red);
    panel->OnShowEquipInfo(blue);
    EXPECT_EQ(panel->GemMosaicInfo->Icon->ItemData()->StaticID(), "3602");
    EXPECT_TRUE(Marked(blue));
    EXPECT_FALSE(Marked(red)) << "the second tap moves the mark";

    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    panel->OnShowEquipInfo(red);
    panel->OnUpgradeOK();
    ASSERT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow(); }));
    // The list has one entry per hole and "" marks a free one: the red gem 3601 sits in the first
    // hole and the second is still open.
    EXPECT_EQ(panel->_NowSelectItem->EquipData->GemItemIDList, (std::vector<std::string>{"3601", ""}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"UI_Attribute_ATTACK+15"}));
    EXPECT_EQ(panel->GemMosaicInfo->Icon->ItemData(), nullptr) << "the card is emptied";

    // The client believes the red hole free while the server holds the gem there: the refusal leaves the record as
    // it was before the check.
    const auto sword = panel->_NowSelectItem;
    sword->EquipData->GemItemIDList = {"", ""};
    panel->OnShowEquipInfo(IconOf(Item("k-gem-red")));
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    panel->OnUpgradeOK();
    ASSERT_TRUE(WaitFor([&] { return !Game::ConnectionUI::IsShow(); }));
    // Counted since login: the accepted set and the refused one. The count must still be two after
    // the next confirm, which is stopped on the client.
    EXPECT_EQ(SentTo("GemHandler.Mosaic").size(), 2u);
    EXPECT_EQ(sword->EquipData->GemItemIDList, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(toasts().empty());

    // With the red hole taken nothing is sent.
    sword->EquipData->GemItemIDList = {"3601", ""};
    panel->OnUpgradeOK();
    // An empty card gives UI_GemAddMsg_4, as at the start, so this other message also shows that
    // the red gem stayed on the card after the refusal.
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_GemAddMsg_2"}));
    EXPECT_EQ(SentTo("GemHandler.Mosaic").size(), 2u);

    // A removal toasts what the piece lost.
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    panel->OnInfoRemoveGem(Game::ItemStaticData::GetStaticData("3601"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"UI_Attribute_ATTACK-15"}));
}

} // namespace
