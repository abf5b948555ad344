/*
 * Drives the rune info panel in a scene over a logged-in account and checks what it shows and
 * which requests it sends. The fixture loads texts and static tables, then makes the panel from
 * its template and keeps a raw pointer to it in view. A test hands SetData a rune, a role, a mode
 * and perhaps the rune's earlier state, and reads rows, buttons and colours back. Tests that send
 * requests wait with WaitFor, because the items change when the reply arrives and not at the call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RunesServerTest.h"
#include "core/ClientServices.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/AttrItem.h"
#include "engine/core/Engine.h"
#include "items/data/ItemData.h"
#include "runes/RuneManager.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/ui/RuneInfoUI.h"
#include "support/SourceDir.h"
#include "support/client/ScreenScene.h"

namespace {

using Mode = Game::RuneInfoUI::eOperationMode;

// Returns a whole table as text to which rows can be appended: the newline added at the end keeps
// the first new row from running into the file's last one. A file that cannot be opened gives an
// empty string and no error.
std::string DemoTable(const std::string& name) {
    std::ifstream in(gc_test::SourceDir() / "resources" / "StaticData" / (name + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::string out = text.str();
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

// The known account logged in and the rune info panel made from its template (four sub-attribute rows). The
// rune R_T10 levels in a group whose top level is 10.
class RuneInfoUITest : public gc_test::RunesServerTest {
protected:
    RuneInfoUITest() : scene(account.get()) {}
    void SetUp() override {
        RunesServerTest::SetUp();
        // The {0} takes the value filled in, which gives the "L9" and "two:" strings compared
        // below. Keys without a text here, such as UI_ItemLocked, are expected to show as the key
        // itself.
        gc_test::ScreenScene::UseTexts("UI_RuneLockInfo@L{0}\nUI_Rune_Set2@two:{0}\nUI_Rune_Set4@four:{0}\n");
        Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
        std::string groups = DemoTable("RuneLevelGroup");
        // Eleven rows, levels 0 to 10. Ending at 10 keeps the fourth sub-attribute slot, which
        // opens at 12, out of reach for this group.
        for (int level = 0; level <= 10; ++level)
            groups += "RLG_T10," + std::to_string(level) + ",0," + (level < 10 ? "100" : "0") + ",0.5,1.0\n";
        Game::RuneLevelGroupStaticData::InitStaticData(groups, true);
        Game::RuneBasicStaticData::InitStaticData(
            DemoTable("RuneBasic") + "R_T10,RS_1,RLG_T10,RMAJ_1,RSUB_1,2,,,Rune_1\n", true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use view and its
        // four rows without checking them again.
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::RuneInfoUI::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        view = made->GetComponent<Game::RuneInfoUI>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->AttrItemList.size(), 4u);
        Step();
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    static bool Pressable(const eng::Ref<eng::GameObject>& object) {
        const auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
        return button && button->interactable;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
    // The sub-attribute rows on show: "lock:" and the lock text, or the name.
    std::vector<std::string> Rows() const {
        // Hidden rows are left out, not returned as blanks, so the size of the result is the
        // number of visible rows.
        std::vector<std::string> out;
        for (const auto& row : view->AttrItemList) {
            if (!row->gameObject().activeSelf()) continue;
            out.push_back(Shown(row->LockObject) ? "lock:" + row->LockInfo->text : row->AttrName->text);
        }
        return out;
    }
    // The rune built here is in no list: a test that needs the account to hold it adds it to
    // Owned() itself. The item ID is fixed at 3203, so a rune for another slot needs _StaticID
    // overwritten as well.
    static ItemPtr Rune(const std::string& uid, const std::string& runeId, int level,
                        std::map<std::string, float> subs) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = "3203";
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = runeId;
        item->RuneData->Level = level;
        item->RuneData->MainAttrID = "RM_ATK";
        item->RuneData->SubAttrMap = std::move(subs);
        return item;
    }

    gc_test::ScreenScene scene;
    Game::RuneInfoUI* view = nullptr;
};

struct LockCase {
    const char* what;
    const char* runeId;
    int level;
    std::map<std::string, float> subs;
    std::vector<std::string> rows;
};

// The slots open at levels 3, 6, 9 and 12. With two sub-attributes at level 7 the first two rows
// are filled, the third waits for 9 and the fourth for 12, which a group ending at 10 never
// reaches, so that row is hidden.
TEST_F(RuneInfoUITest, LockedRowsNameTheLevelTheirSlotOpensAtAndHideAboveTheGroupsTop) {
    // The order counts, as one panel runs through all cases: the second hides the fourth row and
    // the third must bring it back.
    const std::vector<LockCase> cases = {
        {"L7, two subs, top 15", "R3203", 7, {{"RSUB_ATK", 1}, {"RSUB_HP", 1}}, {"", "", "lock:L9", "lock:L12"}},
        {"L7, two subs, top 10", "R_T10", 7, {{"RSUB_ATK", 1}, {"RSUB_HP", 1}}, {"", "", "lock:L9"}},
        {"the row hidden before filled again",
         "R_T10",
         9,
         {{"RSUB_ATK", 1}, {"RSUB_HP", 1}, {"RSUB_DEF", 1}, {"RSUB_CRT", 1}},
         {"", "", "", ""}},
        {"L0 without subs", "R3203", 0, {}, {"lock:L3", "lock:L6", "lock:L9", "lock:L12"}},
        {"L4 with one", "R3203", 4, {{"RSUB_ATK", 1}}, {"", "lock:L6", "lock:L9", "lock:L12"}},
    };
    for (const auto& c : cases) {
        view->SetData(Rune("u-t", c.runeId, c.level, c.subs), "1002", Mode::Normal, nullptr);
        auto rows = Rows();
        for (auto& row : rows)
            if (row.rfind("lock:", 0) != 0) row.clear();
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST_F(RuneInfoUITest, SettingARuneInAWornSlotTakesTheWornOneOffFirstAndShowsTheFightChange) {
    const std::string uid = Give("3201"); // slot 1, where 1002 wears k-rune-1
    ASSERT_FALSE(uid.empty());
    ForgetSent();
    gc_test::ClientSends sends;
    view->SetData(Item(uid), "1002", Mode::Normal, nullptr);
    view->OnMosaic();
    // The new rune gets its role when the set has gone through, and the set follows the removal,
    // so both requests can be counted after this.
    ASSERT_TRUE(WaitFor([&] { return Item(uid)->EquipRoleID == "1002"; }));
    const auto removals = sends.To(Game::RuneManager::RemoveRuneRoute);
    const auto sets = sends.To(Game::RuneManager::MosaicRuneRoute);
    ASSERT_EQ(removals.size(), 1u);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(removals[0].find("k-rune-1"), std::string::npos);
    EXPECT_EQ(Item("k-rune-1")->EquipRoleID, "");
    const auto routes = Sent();
    ASSERT_GE(routes.size(), 2u);
    EXPECT_EQ(routes[0].route, Game::RuneManager::RemoveRuneRoute) << "the set waits for the removal";
    EXPECT_EQ(routes[1].route, Game::RuneManager::MosaicRuneRoute);
    EXPECT_TRUE(WaitFor([] { return eng::Engine::Current().FindObjectOfType<Game::FightValueUpMessageUI>(); }))
        << "the rune's attributes changed the role's fight value";
}

TEST_F(RuneInfoUITest, ARefusedRemovalSetsNothing) {
    // A rune the client believes worn on slot 1 that the server does not know: its removal is refused.
    auto ghost = Rune("u-ghost", "R3201", 0, {});
    ghost->_StaticID = "3201";
    ghost->EquipRoleID = "1002";
    // Placed at the front so that a search from the start meets the ghost before k-rune-1, which
    // 1002 wears in the same slot.
    Owned().insert(Owned().begin(), ghost);
    const std::string uid = Give("3201");
    ForgetSent();
    view->SetData(Item(uid), "1002", Mode::Normal, nullptr);
    view->OnMosaic();
    ASSERT_TRUE(WaitFor([&] { return !SentTo(Game::RuneManager::RemoveRuneRoute).empty(); }));
    // A request that must not be sent cannot be waited for, so twenty more steps give a wrong one
    // the chance to turn up.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_TRUE(SentTo(Game::RuneManager::MosaicRuneRoute).empty());
    EXPECT_EQ(Item(uid)->EquipRoleID, "");
    EXPECT_EQ(ghost->EquipRoleID, "1002");
}

TEST_F(RuneInfoUITest, ButtonsFollowTheWornStateAndArePressableOnlyInNormal) {
    struct Case {
        const char* uid;
        Mode mode;
        bool worn;
        bool pressable;
    };
    // Both runes appear in Normal and in one other mode, which separates the two rules: the worn
    // state picks the buttons, the mode decides whether they can be pressed.
    for (const Case& c :
         {Case{"k-rune-1", Mode::Normal, true, true}, Case{"k-rune-3", Mode::Normal, false, true},
          Case{"k-rune-3", Mode::BatchSell, false, false}, Case{"k-rune-1", Mode::AddExp, true, false}}) {
        view->SetData(Item(c.uid), "1002", c.mode, nullptr);
        EXPECT_EQ(Shown(view->UsingObject), c.worn) << c.uid;
        EXPECT_EQ(Shown(view->Button_Mosaic), !c.worn) << c.uid;
        EXPECT_EQ(Shown(view->Button_Remove), c.worn) << c.uid;
        EXPECT_EQ(Shown(view->Button_Decompose), !c.worn) << c.uid;
        EXPECT_TRUE(Shown(view->Button_Upgrade));
        for (const auto* button : {&view->Button_Mosaic, &view->Button_Upgrade, &view->Button_Remove}) {
            if (Shown(*button)) {
                EXPECT_EQ(Pressable(*button), c.pressable) << c.uid << " mode " << int(c.mode);
            }
        }
    }
}

TEST_F(RuneInfoUITest, ALockedRunesDecomposeOnlyToasts) {
    auto rune = Item("k-rune-3");
    rune->IsLock = true;
    view->SetData(rune, "1002", Mode::Normal, nullptr);
    EXPECT_TRUE(Shown(view->Lock));
    EXPECT_FALSE(Shown(view->UnLock));
    // The lock stops the sale before the confirmation box, so one toast is the whole effect.
    view->OnDecompose();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"UI_ItemLocked"});
    EXPECT_FALSE(scene.FirstBox()) << "no sale is asked for";
    EXPECT_TRUE(SentTo("ItemHandler.SellItems").empty());
}

TEST_F(RuneInfoUITest, SetTextsAreActiveByHowManyOfTheSetTheRoleWears) {
    // 1002 wears k-rune-1 and k-rune-2 of RS_1; a third worn rune of the set.
    auto third = Rune("u-third", "R3204", 0, {});
    third->_StaticID = "3204";
    third->EquipRoleID = "1002";
    Owned().push_back(third);
    view->SetData(Item("k-rune-6"), "1002", Mode::Normal, nullptr);
    EXPECT_EQ(view->SetEffect_2->text, "two:UI_RuneSet_1_2");
    EXPECT_EQ(view->SetEffect_2->color, Game::RuneInfoUI::ActiveSetColor);
    // Three runes of the set are worn and k-rune-6, the one on show, is a free fourth. The
    // four-piece text stays inactive because the shown rune is not counted.
    EXPECT_EQ(view->SetEffect_4->color, Game::RuneInfoUI::InactiveSetColor);
    view->SetData(Item("k-rune-6"), "1001", Mode::Normal, nullptr);
    EXPECT_EQ(view->SetEffect_2->color, Game::RuneInfoUI::InactiveSetColor) << "another role wears none";
}

TEST_F(RuneInfoUITest, AnUpgradeComparedShowsGainsOnNewOrChangedRowsOnly) {
    const auto before = Rune("u-up", "R3203", 2, {{"RSUB_ATK", 1}, {"RSUB_HP", 1}});
    const auto after = Rune("u-up", "R3203", 3, {{"RSUB_ATK", 2}, {"RSUB_HP", 1}, {"RSUB_DEF", 1}});
    // The last argument is the rune before the upgrade; nullptr gives no comparison. RSUB_ATK goes
    // from 1 to 2 and RSUB_DEF is new, so both show a gain, while RSUB_HP stays at 1 and shows its
    // name alone.
    view->SetData(after, "1002", Mode::Normal, before);
    std::vector<std::string> compared;
    for (const auto& row : view->AttrItemList)
        if (row->gameObject().activeSelf() && !Shown(row->LockObject))
            compared.push_back(Shown(row->Compareobject) ? row->AttrName->text + "+" + row->CompareValue->text
                                                         : row->AttrName->text);
    ASSERT_EQ(compared.size(), 3u);
    int plain = 0;
    for (const auto& row : compared)
        if (row.find('+') == std::string::npos) ++plain;
    EXPECT_EQ(plain, 1) << "only the unchanged sub-attribute shows without a gain";
    EXPECT_TRUE(Shown(view->MainAttr->Compareobject));
    EXPECT_NE(view->MainAttr->CompareValue->text, "0") << "the main attribute grew with the level";
}

} // namespace
