/*
 * Shows the equipment popup and some smaller equipment widgets on a test canvas and reads back
 * their texts, marks, buttons and bars. The base fixture logs in and creates the popup; fixtures
 * derived from it add table rows for comparing pieces, put a gem into a piece, or run a single
 * hole row through a table of cases. A test hands over a piece with SetData or SetDataReview,
 * calls a button's handler directly and answers the message box found through the scene. Where a
 * request is expected it waits for the effect first, and where none may be sent it lets some real
 * time pass before looking.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/MiscSetting.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "equipment/ShippedTables.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "equipment/ui/EquipmentInfo.h"
#include "equipment/ui/EquipmentItem.h"
#include "items/data/ItemData.h"
#include "roles/ui/widgets/ExclusiveItem.h"
#include "runes/GemManager.h"
#include "runes/ui/widgets/GemAttrItem.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenScene.h"

namespace {

using gc_test::DemoTable;

// The known account logged in, the main canvas with the built-in templates, and the equipment popup made from
// its template.
class EquipInfoTest : public gc_test::AccountServerTest {
protected:
    // Base classes are constructed before members, so the account can already be read when the
    // scene is built.
    EquipInfoTest() : scene(account.get()) {}
    void SetUp() override {
        ASSERT_TRUE(Login());
        ForgetSent();
        // Every text shows as its key, whatever languages earlier tests loaded.
        gc_test::ScreenScene::UseTexts("");
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::EquipmentInfo::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        view = made->GetComponent<Game::EquipmentInfo>();
        ASSERT_NE(view, nullptr);
        Step();
    }
    // An empty reference counts as hidden, and so does an active object below an inactive parent.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    // The texts of the toasts on show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
    // The sub-attribute cells on show: name, or the lock text of a locked row.
    std::vector<std::string> SubRows() {
        // The step comes before the read so that the list can lay out its cells for the data set
        // last.
        Step();
        std::vector<std::string> out;
        for (eng::GameObject* cell : view->SubAttrLoopScrollRect->ActiveCells()) {
            auto* line = cell->GetComponent<Game::EquipInfoAttrItem>();
            // A locked row is told by its lock object, not by an empty name, so the lock is looked
            // at first.
            out.push_back(Shown(line->LockObject) ? "lock:" + line->LockInfo->text : line->NameText->text);
        }
        return out;
    }
    // Builds a piece by hand without adding it to the account's items; a test that needs it owned
    // calls UpdateClientItem itself. Item id and equipment id are separate so that the made
    // equipment rows can all sit on the item row "1101". The record is created here because
    // callers write level, experience and sub-attributes straight into it.
    ItemPtr Piece(const std::string& uid, const std::string& itemId, const std::string& equipId) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = itemId;
        item->EquipData->EquipID = equipId;
        return item;
    }

    gc_test::ScreenScene scene;
    // Not owned here: the component belongs to the object created under the scene's canvas.
    Game::EquipmentInfo* view = nullptr;
};

// Pieces of rows made for the comparison: E_T_MAIN has ATK 120 and HP 300 in set SET_T246, E_T_BASE ATK 100 in set
// SET_T24 (no 6-piece bonus), E_T_FREE levels in a group whose rows cost no experience.
class EquipInfoShowTest : public EquipInfoTest {
protected:
    void SetUp() override {
        EquipInfoTest::SetUp();
        std::string attributes = DemoTable("Attribute");
        const auto header = attributes.substr(0, attributes.find('\n'));
        // The number of commas equals the number of columns after the id, so "ID,A,B" gives 2.
        const auto columns = std::count(header.begin(), header.end(), ',');
        // Builds a line with as many fields as the table's own header, so it does not depend on
        // the order or number of the columns. With a header "ID,ATTACK,OTHER,MAX_HP", attack 120
        // and hp 300 under the id X become "X,120,,300".
        const auto row = [&](const std::string& id, int attack, int hp) {
            std::string line = id;
            std::size_t column = 0;
            // The column count ends the loop, not the search. At the last column find returns
            // npos, so the name runs to the end of the header and start wraps round to 0; that
            // value is never used because the count is reached.
            for (std::size_t start = header.find(',') + 1; column < static_cast<std::size_t>(columns); ++column) {
                const std::size_t end = header.find(',', start);
                const std::string name = header.substr(start, end - start);
                line += "," + std::string(name == "ATTACK"   ? std::to_string(attack)
                                          : name == "MAX_HP" ? std::to_string(hp)
                                                             : std::string());
                start = end + 1;
            }
            return line + "\n";
        };
        // The made rows are appended to the demo text so that the account's own pieces still find
        // their rows after the fill. The demo text has to end with a line break, or the first made
        // row would run into its last one.
        Game::AttributeStaticData::InitStaticData(
            attributes + row("ATTR_T_MAIN", 120, 300) + row("ATTR_T_BASE", 100, 0), true);
        Game::EquipStaticData::InitStaticData(
            DemoTable("Equipment") +
                "E_T_MAIN,SET_T246,LG_EQUIP,CG_WEAPON,MAJ_WEAPON,SUB_WEAPON,2,1-2,,Sword,,ATTR_T_MAIN,,,1\n"
                "E_T_BASE,SET_T24,LG_EQUIP,CG_WEAPON,MAJ_WEAPON,SUB_WEAPON,2,1-2,,Sword,,ATTR_T_BASE,,,1\n"
                "E_T_FREE,SET_T24,LG_T_FREE,CG_WEAPON,MAJ_WEAPON,SUB_WEAPON,2,1-2,,Sword,,ATTR_T_BASE,,,1\n",
            true);
        Game::EquipsetStaticData::InitStaticData(
            DemoTable("Equipset") + "SET_T246,ATTR_SET_2,ATTR_SET_4,ATTR_SET_6,,,,,,,N,T_2,T_4,T_6,D,4,1,,Weapon,\n"
                                    "SET_T24,ATTR_SET_2,ATTR_SET_4,,,,,,,,N,T24_2,T24_4,T24_6,D,4,1,,Weapon,\n",
            true);
        // Both levels of this group cost 0 experience, the case in which a progress share has no
        // divisor.
        Game::EquipLevelGroupStaticData::InitStaticData(
            DemoTable("EquipLevelGroup") + "LG_T_FREE,1,0,0.5,1.0\nLG_T_FREE,2,0,0.5,1.0\n", true);
    }
    ItemPtr Main() {
        auto item = Piece("t-main", "1101", "E_T_MAIN");
        item->EquipData->SubAttrMap = {{"SW_CRT", 10.0f}};
        return item;
    }
    ItemPtr Base() {
        auto item = Piece("t-base", "1101", "E_T_BASE");
        item->EquipData->SubAttrMap = {{"SW_CRT", 22.5f}};
        return item;
    }
    // at() throws for a row that does not exist, which gtest reports as a failure of the running
    // test.
    Game::EquipInfoAttrItem& Row(std::size_t i) { return *view->MainAttrList.at(i).Get(); }
};

TEST_F(EquipInfoShowTest, RowsShowTheRiseOfAMatchingKeyAndNothingForAKeyTheComparedPieceLacks) {
    // The first piece is the one shown, the second the one it is measured against.
    view->SetData(Main(), Base(), false);
    ASSERT_EQ(Row(0).NameText->text, "UI_Attribute_MAX_HP");
    EXPECT_EQ(Row(0).MainAttrText->text, "300");
    // The base row holds 0 for HP, which counts as not having the key: there is no mark at all,
    // not "(+300)".
    EXPECT_FALSE(Shown(Row(0).IncreaseObject)) << "the compared piece has no HP";
    EXPECT_FALSE(Shown(Row(0).DecreaseObject));
    ASSERT_EQ(Row(1).NameText->text, "UI_Attribute_ATTACK");
    EXPECT_TRUE(Shown(Row(1).IncreaseObject));
    // 120 against 100.
    EXPECT_EQ(Row(1).IncreaseText->text, "(+20)");

    // The sub-attribute falls from 22.5% to 10.0%; one sub-attribute leaves two rows locked.
    ASSERT_EQ(view->_SubAttrItems.size(), 3u);
    EXPECT_EQ(view->_SubAttrItems[0].DecreaseValue, "(-12.5)");
    EXPECT_TRUE(view->_SubAttrItems[0].IncreaseValue.empty());
    // The one sub-attribute takes the first row, the one that would otherwise carry the green
    // lock, so the locks left over start at blue.
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"UI_Attribute_CRT_RATE", "lock:UI_Lock_Quality_3_Blue",
                                                   "lock:UI_Lock_Quality_4_Purple"}));

    // Shown again without a compare piece, the marks are gone.
    view->SetData(Main(), nullptr, false);
    EXPECT_FALSE(Shown(Row(1).IncreaseObject));
}

TEST_F(EquipInfoShowTest, APieceWithoutSubAttributesShowsThreeLockedRowsFromGreen) {
    view->SetData(Piece("t-none", "1101", "E_T_BASE"), nullptr, false);
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"lock:UI_Lock_Quality_2_Green", "lock:UI_Lock_Quality_3_Blue",
                                                   "lock:UI_Lock_Quality_4_Purple"}));
}

TEST_F(EquipInfoShowTest, ASetWithoutASixPieceBonusEmptiesTheTextAnEarlierSetLeft) {
    // The order matters: the same labels serve both sets, so the six-piece text has to be filled
    // before an empty one proves that it was cleared.
    view->SetData(Main(), nullptr, false);
    EXPECT_EQ(view->SetInfo_6->text, "T_6");
    view->SetData(Base(), nullptr, false);
    EXPECT_EQ(view->SetInfo_4->text, "T24_4");
    EXPECT_EQ(view->SetInfo_6->text, "");
}

TEST_F(EquipInfoShowTest, AtTheAccountsLevelCapTheGroupsCapIsShownAndLevellingIsBlocked) {
    // The account's level allows pieces up to level 10; the group goes to 40.
    auto piece = Base();
    piece->EquipData->Level = 10;
    piece->EquipData->Exp = 300;
    view->SetData(piece, nullptr, false);
    // The second number is the group's last level, 40, although the account stops this piece at
    // 10.
    EXPECT_EQ(view->LevelText->text, "UI_ItemLevel10/40");
    // At the cap the 300 points in the record are not shown as progress.
    EXPECT_EQ(view->BaseExpText->text, "0%");
    EXPECT_FLOAT_EQ(view->BaseExpBarImage->fillAmount(), 0.0f);
    ASSERT_TRUE(Shown(view->AddExpButton));
    // The button stays visible at the cap and only stops reacting, which is why being shown and
    // being interactable are checked apart.
    EXPECT_FALSE(view->AddExpButton->GetComponent<eng::ui::Button>()->interactable);

    piece->EquipData->Level = 3;
    piece->EquipData->Exp = 150;
    view->SetData(piece, nullptr, false);
    // 150 points fill half the bar, so this level costs 300.
    EXPECT_EQ(view->BaseExpText->text, "50%");
    EXPECT_TRUE(view->AddExpButton->GetComponent<eng::ui::Button>()->interactable);
}

TEST_F(EquipInfoShowTest, ALevelThatCostsNoExperienceShowsAnEmptyBarBelowTheCap) {
    auto piece = Piece("t-free", "1101", "E_T_FREE");
    // Fifty points against a cost of 0 must give an empty bar, not a full one or the result of a
    // division by zero.
    piece->EquipData->Exp = 50;
    view->SetData(piece, nullptr, false);
    EXPECT_EQ(view->BaseExpText->text, "0%");
    EXPECT_FLOAT_EQ(view->BaseExpBarImage->fillAmount(), 0.0f);
}

TEST_F(EquipInfoTest, AReviewOutsideTheBackpackOffersNoSaleNorEquipping) {
    // The last argument tells whether the piece is viewed from the backpack. It is the only thing
    // that differs from the second call, where the same piece may be sold.
    view->SetDataReview(Item("k-sword-2"), nullptr, false, false);
    EXPECT_FALSE(Shown(view->SellButton));
    EXPECT_FALSE(Shown(view->EquipButton));
    EXPECT_FALSE(Shown(view->UnEquipButton));
    view->SetDataReview(Item("k-sword-2"), nullptr, false, true);
    EXPECT_TRUE(Shown(view->SellButton)) << "a free piece";
    view->SetDataReview(Item("k-sword"), nullptr, false, true);
    EXPECT_FALSE(Shown(view->SellButton)) << "a worn piece";
}

TEST_F(EquipInfoTest, TheOwnedCountCountsRecordsOrSaysNotOwned) {
    view->SetData(Item("k-sword-2"), nullptr, false);
    view->SetTotalCount();
    // The count goes by item id over separate records: "k-sword", "k-sword-2" and "k-sword-3" are
    // one sword each.
    EXPECT_EQ(view->TotalCount->text, "3") << "three records of the sword";
    // This overload takes an item row instead of a piece, so there is no record that could be sold
    // or worn.
    view->SetDataReview(Game::ItemStaticData::GetStaticData("1104"));
    view->SetTotalCount();
    EXPECT_EQ(view->TotalCount->text, "UI_Store_NotOwned");
    EXPECT_FALSE(Shown(view->SellButton)) << "a row preview has no buttons";
}

TEST_F(EquipInfoTest, ALockedPieceIsRefusedWithAToastAndNothingIsSent) {
    auto piece = Item("k-sword-2");
    piece->IsLock = true;
    view->SetData(piece, nullptr, false);
    view->OnSell();
    view->OnBreak();
    // Each of the two refused actions puts up its own toast.
    ASSERT_TRUE(WaitFor([] { return Toasts().size() == 2; }));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"UI_ItemLocked", "UI_ItemLocked"}));
    EXPECT_TRUE(scene.BoxTexts().empty());
    // The condition is never true, so this simply runs for 0.2 seconds of real time. A request
    // sent by mistake gets the chance to arrive before the lists are checked for being empty.
    StepUntilReal([] { return false; }, 0.2);
    EXPECT_TRUE(SentTo("ItemHandler.SellItems").empty());
    EXPECT_TRUE(SentTo("ItemExchangeHandler.BreakItem").empty());
}

TEST_F(EquipInfoTest, ASaleAskedAndConfirmedSellsOnePieceAndClosesTheView) {
    int sold = 0;
    view->onSell = [&] { ++sold; };
    view->SetData(Item("k-glove"), nullptr, false);
    // Asking sends nothing yet; the sale goes out when the box is answered with OK.
    view->OnSell();
    ASSERT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_Equip_SellCheckMsg"}));
    scene.FirstBox()->OnOKButtonClick();
    ASSERT_TRUE(WaitFor([&] { return sold == 1; }));
    const auto sent = SentTo("ItemHandler.SellItems");
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the dumped object whole also rules out further pieces and a count other than 1.
    EXPECT_EQ(sent[0]["SellItemInfo"].dump(), R"({"k-glove":1})");
    EXPECT_EQ(Item("k-glove"), nullptr);
    // activeSelf shows that the popup itself was switched off, not just something above it.
    EXPECT_FALSE(view->gameObject().activeSelf());
}

// A red gem set into the first hole of k-sword-2 on the server, the popup showing the piece in gem mode.
class EquipInfoGemTest : public EquipInfoTest {
protected:
    void SetUp() override {
        EquipInfoTest::SetUp();
        bool done = false;
        // The gem is named by the uid of its stack, while the hole afterwards holds the gem's item
        // id, "3601".
        account->GemManager->Mosaic("k-sword-2", "k-gem-red", [&](ItemPtr) { done = true; });
        ASSERT_TRUE(WaitFor([&] { return done; }));
        ASSERT_EQ(Item("k-sword-2")->EquipData->GemItemIDList.at(0), "3601");
        // Setting the gem was a request as well. Forgetting it leaves only what the test itself
        // causes.
        ForgetSent();
        // The piece is fetched again after the answer and set before gem mode is entered, so the
        // hole rows are built from the record that holds the gem.
        view->SetData(Item("k-sword-2"), nullptr, false);
        view->PrepareGem();
        Step();
    }
    // Null when the list has no cell for the first hole. Tests ask again after a change instead of
    // keeping the pointer, since the list may have filled its cells anew.
    Game::GemAttrItem* FirstHole() {
        auto* cell = view->Gem_LoopScrollRect->CellFor(0);
        return cell ? cell->GetComponent<Game::GemAttrItem>() : nullptr;
    }
};

TEST_F(EquipInfoGemTest, APaidRemovalShortOfMoneyIsRefusedWithoutARequest) {
    // Lowering the client's balance is enough, because the refusal comes before anything is sent.
    Info().Money = 10; // the gem costs 100 to keep
    ASSERT_NE(FirstHole(), nullptr);
    FirstHole()->OnRemove();
    ASSERT_EQ(scene.BoxTexts().size(), 1u);
    scene.FirstBox()->OnGoldButtonClick(); // pay
    Step();
    // The list holds exactly one box: the question about paying has gone and the notice about the
    // money stands in its place.
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_MsgBox_DKPNotEnough"}));
    StepUntilReal([] { return false; }, 0.2);
    EXPECT_TRUE(SentTo(Game::GemManager::RemoveRoute).empty());
}

TEST_F(EquipInfoGemTest, BreakingAPieceWithAGemWarnsOfTheGemAndBreaksOnYes) {
    view->OnBreak();
    ASSERT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_Equip_BreakHasGemCheckMsg"}));
    scene.FirstBox()->OnOKButtonClick();
    // Waits for the request only, not for the piece to be gone.
    ASSERT_TRUE(WaitFor([&] { return !SentTo("ItemExchangeHandler.BreakItem").empty(); }));
    EXPECT_EQ(SentTo("ItemExchangeHandler.BreakItem")[0].value("UID", ""), "k-sword-2");

    view->SetData(Item("k-glove"), nullptr, false);
    view->OnBreak();
    Step();
    // Only the newest box is compared, so one left from the first break would not matter.
    EXPECT_EQ(scene.BoxTexts().back(), "UI_MsgBox_Confirm|UI_Equip_BreakEquipCheckMsg") << "a piece without gems";
}

TEST_F(EquipInfoGemTest, AFreeRemovalEmptiesTheHoleAndStaysInGemMode) {
    const int money = Info().Money;
    ASSERT_NE(FirstHole(), nullptr);
    FirstHole()->OnRemove();
    ASSERT_NE(scene.FirstBox(), nullptr);
    // "No" answers the question about paying and is not a cancel: the gem is still taken out of
    // the hole.
    scene.FirstBox()->OnNOButtonClick(); // take it out without paying
    // Looks at the piece the view holds, so the wait ends only when the popup itself has the
    // emptied hole.
    ASSERT_TRUE(WaitFor([&] { return !view->ShownItem()->EquipData->HasAnyGem(); }));
    const auto sent = SentTo(Game::GemManager::RemoveRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("EquipUID", ""), "k-sword-2");
    EXPECT_EQ(sent[0].value("GemItemID", ""), "3601");
    // The dump tells the number 0 from false, which a converting read could blur.
    EXPECT_EQ(sent[0]["UseGold"].dump(), "0") << "not paid";
    EXPECT_EQ(Info().Money, money);
    EXPECT_EQ(view->NowMode, Game::EquipmentInfo::eEquipInfoMode::Gem);
    Step();
    // The row is looked up again after the step: the hole must be empty and still editable, so
    // that another gem can follow at once.
    ASSERT_NE(FirstHole(), nullptr);
    EXPECT_TRUE(FirstHole()->GemAttrInfo->GemItemID.empty());
    EXPECT_EQ(FirstHole()->GemAttrInfo->eMode, Game::eGemAttrItemMode::Edit);
}

TEST_F(EquipInfoTest, HidingTheViewInGemModeReturnsToNormalAndCallsBack) {
    int cancelled = 0;
    view->onCancel = [&] { ++cancelled; };
    view->SetData(Item("k-sword-2"), nullptr, false);
    view->PrepareGem();
    // Switching the object off is the whole trigger; no cancel handler is called, yet the mode is
    // reset and the callback runs once.
    view->gameObject().SetActive(false);
    EXPECT_EQ(view->NowMode, Game::EquipmentInfo::eEquipInfoMode::Normal);
    EXPECT_EQ(cancelled, 1);
}

// Role 1001's exclusive weapon chain: steps 1111 and 1121.
TEST_F(EquipInfoTest, TheLastOwnedExclusiveStepDecidesTheWornMark) {
    // The role has to be in the account first, since SetData changes nothing for a role the
    // account lacks.
    account->AccountData->AddRole(std::make_shared<Game::RoleData>(Game::CharacterStaticData::GetStaticData("1001")));
    eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder("UI/TeamSet/ExclusiveItem", scene.canvasObject);
    ASSERT_NE(made, nullptr);
    auto* chain = made->GetComponent<Game::ExclusiveItem>();
    ASSERT_NE(chain, nullptr);

    auto first = Piece("x-1111", "1111", "E1111");
    // Role id and part together make this piece a worn one.
    first->EquipRoleID = "1001";
    first->EquipPart = "20";
    Items().UpdateClientItem(first);
    // The id passed is the step the account does not own. The marks still come from the owned step
    // 1111, so both ids lead to the same chain.
    chain->SetData("1001", "1121");
    EXPECT_FALSE(Shown(chain->Disable));
    EXPECT_TRUE(Shown(chain->Select)) << "the only owned step is worn";

    // Owned but worn by nobody. Step 1111 is still worn, but the later step now decides, so the
    // mark goes out.
    Items().UpdateClientItem(Piece("x-1121", "1121", "E1121"));
    chain->SetData("1001", "1111");
    EXPECT_FALSE(Shown(chain->Disable));
    EXPECT_FALSE(Shown(chain->Select)) << "the later owned step is not worn";

    // The marks from the call before must survive.
    chain->SetData("9999", "1111"); // a role the account lacks changes nothing
    EXPECT_FALSE(Shown(chain->Disable));
}

TEST_F(EquipInfoTest, ASlotMakesItsIconOnceAndHidesItWhenEmpty) {
    eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder("UI/TeamSet/EquipmentItem", scene.canvasObject);
    ASSERT_NE(made, nullptr);
    auto* slot = made->GetComponent<Game::EquipmentItem>();
    ASSERT_NE(slot, nullptr);
    slot->SetData(Item("k-sword"));
    ASSERT_TRUE(slot->ItemIcon);
    Game::ItemIconControl* icon = slot->ItemIcon.Get();
    slot->SetData(Item("k-glove"));
    EXPECT_EQ(slot->ItemIcon.Get(), icon) << "made once";
    // A second icon would show up here as a second child of the anchor.
    EXPECT_EQ(slot->Anchor->Children().size(), 1u);
    EXPECT_EQ(icon->gameObject().name(), "ItemIcon");
    EXPECT_TRUE(icon->gameObject().activeSelf());
    // A null piece hides the icon and keeps it, so the next piece can use it again.
    slot->SetData(nullptr);
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

// One hole row: the hole's data, and what the row shows.
struct HoleCase {
    const char* name;
    // Doubles as the index into the sprite list, so a kind beyond its end has no sprite.
    int kind;
    std::string gem;
    bool locked;
    Game::eGemAttrItemMode mode;
    std::string holeSprite;
    bool gemShown;
    // The word "gem" is a marker: the text then only has to be non-empty. Any other value is
    // compared exactly.
    std::string info;
    bool addShown;
    bool removeShown;
    bool lockShown;
};
// gtest finds this by argument lookup, so it has to stay in the namespace of HoleCase. A failing
// case is then printed by its name and not as raw bytes.
void PrintTo(const HoleCase& c, std::ostream* out) {
    *out << c.name;
}

// In Edit mode the three states exclude one another: a locked hole shows only the lock and no hole
// name, an open one the add button, a filled one the remove button. In Normal mode there are no
// buttons.
const HoleCase kHoles[] = {
    {"AFreeHoleInNormalMode", 3, "", false, Game::eGemAttrItemMode::Normal, "hole-3", false, "UI_GemHoleName_3", false,
     false, false},
    {"AFreeLockedHoleInEditMode", 2, "", true, Game::eGemAttrItemMode::Edit, "hole-2", false, "", false, false, true},
    {"AFreeOpenHoleInEditMode", 1, "", false, Game::eGemAttrItemMode::Edit, "hole-1", false, "UI_GemHoleName_1", true,
     false, false},
    {"AFilledHoleInEditMode", 1, "3601", false, Game::eGemAttrItemMode::Edit, "hole-1", true, "gem", false, true,
     false},
    {"AKindPastTheSpritesKeepsTheImage", 4, "", false, Game::eGemAttrItemMode::Normal, "before", false,
     "UI_GemHoleName_4", false, false, false},
};

class GemHoleRowTest : public EquipInfoTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(GemHoleRowTest, ShowsTheHoleAndOnlyTheButtonsItsStateAllows) {
    const HoleCase& c = GetParam();
    // Four entries cover kinds 0 to 3, so the case with kind 4 falls just past the end.
    Game::MiscSetting::Instance().HoleSpriteList = {"hole-0", "hole-1", "hole-2", "hole-3"};
    eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder("UI/TeamSet/GemAttrItem", scene.canvasObject);
    ASSERT_NE(made, nullptr);
    auto* row = made->GetComponent<Game::GemAttrItem>();
    ASSERT_NE(row, nullptr);
    // A value no hole sprite has, so an image that was left alone can be told from one that was
    // set.
    row->HoleIcon->sprite = "before";
    int removed = 0;
    row->onRemove = [&](Game::GemAttrItem& which) {
        EXPECT_EQ(&which, row);
        ++removed;
    };
    auto info = std::make_shared<Game::GemAttrInfo>();
    info->HoleColorID = c.kind;
    info->GemItemID = c.gem;
    info->IsLock = c.locked;
    info->LockInfo = "closed";
    info->eMode = c.mode;
    row->SetData(info);

    EXPECT_EQ(row->HoleIcon->sprite, c.holeSprite);
    EXPECT_EQ(Shown(eng::Ref<eng::GameObject>(&row->GemIcon->gameObject())), c.gemShown);
    if (c.info == "gem") {
        // The wording depends on the gem's table row, so only its presence is checked.
        EXPECT_FALSE(row->GemInfo->text.empty()) << "the gem's attributes";
    } else {
        EXPECT_EQ(row->GemInfo->text, c.info);
    }
    EXPECT_EQ(Shown(eng::Ref<eng::GameObject>(&row->AddGemButton->gameObject())), c.addShown);
    EXPECT_EQ(Shown(eng::Ref<eng::GameObject>(&row->RemoveButton->gameObject())), c.removeShown);
    EXPECT_EQ(Shown(row->LockObject), c.lockShown);
    // The lock text is filled in for every case, including those where the lock object stays
    // hidden.
    EXPECT_EQ(row->LockInfo->text, "closed");

    // Calling the handler directly goes past the button's visibility. The mode alone decides: in
    // Edit mode the callback runs once even for a free or locked hole, in Normal mode not at all.
    row->OnRemove();
    EXPECT_EQ(removed, c.mode == Game::eGemAttrItemMode::Edit ? 1 : 0) << "remove works in Edit mode only";
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Holes, GemHoleRowTest, ::testing::ValuesIn(kHoles),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
