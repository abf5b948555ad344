/*
 * Drives the affection screen of a role: the fixture builds an account in memory, fills stacks
 * with Hold, shows the page with Open and then calls the page's own handlers for taps, removals,
 * the automatic choice and sending. Results are read back from the page's texts, bar and icons and
 * from its map of chosen gifts. Fixture and client share the account object, so a value set on a
 * role there is what the page shows. The server fixture swaps this account for a logged-in one and
 * checks how a refused and an accepted send end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/LobbySceneTest.h"
#include "roles/LobbyServerLogin.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/ui/DateUIControl.h"
#include "stage/ShowPanel.h"
#include "stage/data/DialogStaticData.h"
#include "support/SourceDir.h"
#include "support/client/FakeWidgetServices.h"

namespace date_screen_test {

using Game::DateUIControl;
using Game::ItemIconControl;

// The demo affection rows: 1001 climbs DATE_1 (100, 200, 300, 400 to leave levels 1 to 4; 5 is the top) and likes
// gift 2601; 1004 climbs DATE_3 (60 times the level to leave levels 1 to 11; 12 is the top) and likes 2603. One
// unit of 2601 gives 20, of 2602 50, of 2603 30.
class DateScreenTest : public lobby_test::LobbySceneTest {
protected:
    DateScreenTest() {
        gc_test::UseSprites();
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        Game::LocalizationText::InitStaticData(
            Game::Languages::ENG, "Key@Text\nUI_Date_Lock2@Unlocks at affection level {0}\nUI_Level_Max@MAX\n", true);
        std::ifstream dialogs(gc_test::SourceDir() / "resources" / "StaticData" / "Dialog.txt");
        Game::DialogStaticData::InitStaticData(std::string(std::istreambuf_iterator<char>(dialogs), {}), true);
        if (!client->AccountManager) client->AccountManager = std::make_unique<Game::AccountManager>();
        auto data = std::make_shared<Game::AccountData>();
        data->Info = std::make_shared<Game::AccountInfo>();
        data->Info->Leader = "1001";
        for (const char* id : {"1001", "1002", "1004"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            data->RoleMap[id] = role;
        }
        client->AccountManager->AccountData = data;
        account = data;
    }
    // The dialog table is static and would outlast the test, so it is left with a header and no
    // rows.
    ~DateScreenTest() override {
        Game::DialogStaticData::InitStaticData("ID,ShowID\n", true);
        Game::LocalizationText::SetCurrentLanguage(language);
    }
    // The stack's _id comes from the item id alone, so a second Hold of the same item sets that
    // stack's count anew instead of adding a stack. The automatic-choice test goes from 50 to 5 of
    // 2602 this way.
    void Hold(const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(itemId), 0, 0);
        item->_id = itemId + "-stack";
        item->Count = count;
        client->AccountManager->ItemManager->UpdateClientItem(item);
    }
    // Sets level and experience on the role before the page reads them. The wait ends as soon as
    // page is non-null, so a test that opens a second time must set page to null first, or the old
    // page would pass for the new one.
    void Open(const std::string& roleId, int level = 1, int exp = 0) {
        auto role = account->GetRoleDataByID(roleId);
        role->DateLevel = level;
        role->DateExp = exp;
        DateUIControl::Open(Game::PanelCanvas::Main, [this](DateUIControl& opened) { page = &opened; });
        ASSERT_TRUE(StepUntil([this] { return page != nullptr; }, 60));
        page->SetData(roleId);
        Step(3);
    }
    // The shown icon of the gift, or null.
    ItemIconControl* Icon(const std::string& itemId) {
        for (ItemIconControl* icon : page->ItemListUIControl->gameObject().GetComponentsInChildren<ItemIconControl>()) {
            if (icon->ItemData() && icon->ItemData()->StaticID() == itemId) return icon;
        }
        return nullptr;
    }
    // Calls the page's handler directly. A tap beyond a limit is simply not taken, so a test may
    // tap more often than the owned count.
    void Tap(const std::string& itemId, int times) {
        ItemIconControl* icon = Icon(itemId);
        ASSERT_NE(icon, nullptr) << itemId;
        for (int i = 0; i < times; ++i)
            page->OnMaterialClick(icon);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& item : page->FinallyItemList)
            out.push_back(item->StaticID());
        return out;
    }
    // The page keys its choice by UID; this turns it into static ids. A gift without an entry is
    // left out, so an absent id means that the entry is gone, not that it stands at zero.
    std::map<std::string, int> Chosen() const {
        std::map<std::string, int> out;
        for (const auto& gift : page->FinallyItemList) {
            const auto found = page->_MaterialItemMap.find(gift->UID());
            if (found != page->_MaterialItemMap.end()) out[gift->StaticID()] = found->second;
        }
        return out;
    }
    float Fill() const { return page->RoleLikeSlider->fillAmount(); }

    // Member initialisers run before the constructor body, so this holds the language from before
    // the switch to English.
    const Game::Languages language = Game::LocalizationText::CurrentLanguage();
    std::shared_ptr<Game::AccountData> account;
    DateUIControl* page = nullptr;
};

// Gifts are listed liked first, each part by the affection one unit gives; other items are not gifts.
TEST_F(DateScreenTest, GiftsAreListedLikedFirstThenByTheirAffection) {
    for (const auto& [id, count] : std::map<std::string, int>{{"2601", 3}, {"2602", 3}, {"2603", 3}, {"301", 3}})
        Hold(id, count);
    Open("1001");
    // Liking outranks the amount: 2601 gives 1001 only 40 even when doubled, less than the 50 of
    // 2602, and still comes first.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2601", "2602", "2603"}));
    page->SetData("1004");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2603", "2602", "2601"}));
    EXPECT_TRUE(page->FinallyItemList.front()->IsLikeItem);
    EXPECT_FALSE(page->FinallyItemList.back()->IsLikeItem);
}

struct PreviewCase {
    const char* name;
    const char* role;
    std::map<std::string, int> taps;
    const char* level;
    const char* exp;
    float fill;
};

// A liked 2601 gives 2 * 20 = 40 of 100. Two 2602 give exactly 100, so level 2 starts at 0.
// Leaving levels 1 to 4 takes 100 + 200 + 300 + 400 = 1000, which is 20 units of 2602; the other 5
// taps find the preview at the top. For 1004, 20 from 2601 and 2 * 30 from the liked 2603 make 80:
// level 1 takes 60 and 20 remain of 120.
const PreviewCase kPreviewCases[] = {
    {"ALikedGiftCountsDouble", "1001", {{"2601", 1}}, "1", "40/100", 0.4f},
    {"OneLevelPassedExactly", "1001", {{"2602", 2}}, "2", "0/200", 0.0f},
    {"SeveralLevelsStopAtTheTopWithNothingLeft", "1001", {{"2602", 25}}, "5", "MAX", 1.0f},
    {"TheLikedGiftOfAnotherRole", "1004", {{"2603", 1}, {"2601", 1}}, "2", "20/120", 20.0f / 120.0f},
};

TEST_F(DateScreenTest, ThePreviewClimbsACopyOfTheRole) {
    for (const auto& c : kPreviewCases) {
        SCOPED_TRACE(c.name);
        for (const char* id : {"2601", "2602", "2603"})
            Hold(id, 40);
        page = nullptr;
        Open(c.role);
        for (const auto& [id, times] : c.taps)
            Tap(id, times);
        EXPECT_EQ(page->RoleLikeLv->text, c.level);
        EXPECT_EQ(page->RoleLikeEXP->text, c.exp);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(account->GetRoleDataByID(c.role)->DateLevel, 1) << "the own role is untouched";
        EXPECT_EQ(account->GetRoleDataByID(c.role)->DateExp, 0);
        page->Hide();
    }
}

// Taps stop at the owned count and once the preview is at the top; removing the last unit shows the owned count
// alone and hides the remove button.
TEST_F(DateScreenTest, ChoosingIsCappedAndUndone) {
    Hold("2601", 3);
    Hold("2602", 40);
    Open("1001");
    Tap("2601", 5);
    EXPECT_EQ(Chosen(), (std::map<std::string, int>{{"2601", 3}}));
    EXPECT_EQ(Icon("2601")->Count->text, "3/3");
    EXPECT_TRUE(Icon("2601")->CutBackButton->gameObject().activeSelf());

    // The three liked 2601 already give 120 of the 1000 to the top. The 880 left need 18 units of
    // 50, so the last two of these 20 taps are not taken, although 40 units are owned.
    Tap("2602", 20);
    EXPECT_EQ(page->RoleLikeEXP->text, "MAX");
    const auto atTop = Chosen();
    Tap("2602", 1);
    EXPECT_EQ(Chosen(), atTop) << "no tap is taken at the top level";

    for (int i = 0; i < 3; ++i)
        page->OnMaterialCutBack(Icon("2601"));
    EXPECT_EQ(Chosen().count("2601"), 0u);
    EXPECT_EQ(Icon("2601")->Count->text, "3");
    EXPECT_FALSE(Icon("2601")->CutBackButton->gameObject().activeSelf());
    page->OnMaterialCutBack(Icon("2601"));
    EXPECT_EQ(Chosen().count("2601"), 0u) << "an item not chosen is ignored";
}

struct FillCase {
    const char* name;
    const char* role;
    int level, exp;
    std::map<std::string, int> held;
    std::map<std::string, int> chosen;
    const char* previewLevel;
    const char* previewExp;
};

// The 2700 is 60 * (1 + 2 + ... + 9). DATE_3 goes on to level 12, so level 10 still shows the 600
// needed to leave it and not MAX. On DATE_1, 25 liked 2601 at 40 each give exactly the 1000 to the
// top, and the other 25 stay unchosen.
const FillCase kFillCases[] = {
    // 2700 to reach level 10: ten liked 2603 give 600, then 42 of 2602 give the 2100 left exactly.
    {"LikedFirstThenByAffection",
     "1004",
     1,
     0,
     {{"2601", 40}, {"2602", 50}, {"2603", 10}},
     {{"2602", 42}, {"2603", 10}},
     "10",
     "0/600"},
    // 40 left: one liked unit overshoots by 20.
    {"TheLastUnitMayOvershoot", "1004", 9, 500, {{"2602", 5}, {"2603", 5}}, {{"2603", 1}}, "10", "20/600"},
    {"LevelTenChoosesNothing", "1004", 10, 0, {{"2602", 5}, {"2603", 5}}, {}, "10", "0/600"},
    // A curve shorter than ten levels fills to its top.
    {"AShortCurveFillsToItsTop", "1001", 1, 0, {{"2601", 50}}, {{"2601", 25}}, "5", "MAX"},
};

TEST_F(DateScreenTest, TheAutomaticChoiceFillsToDateLevelTen) {
    for (const auto& c : kFillCases) {
        SCOPED_TRACE(c.name);
        // A gift the case does not name is set to 0, because the stack from the case before is
        // still in the account.
        for (const char* id : {"2601", "2602", "2603"})
            Hold(id, c.held.count(id) ? c.held.at(id) : 0);
        page = nullptr;
        Open(c.role, c.level, c.exp);
        page->OnOneKeyMaterial();
        Step(2);
        EXPECT_EQ(Chosen(), c.chosen);
        EXPECT_EQ(page->RoleLikeLv->text, c.previewLevel);
        EXPECT_EQ(page->RoleLikeEXP->text, c.previewExp);
        for (const auto& [id, count] : c.chosen) {
            ASSERT_NE(Icon(id), nullptr);
            EXPECT_EQ(Icon(id)->Count->text, std::to_string(count) + "/" + std::to_string(c.held.at(id)));
        }
        page->Hide();
    }
}

// 1001 at date level 2: scene 1 (level 2) is open, scene 2 (level 4) is locked with its level, scene 3 has no show
// and so neither button nor lock. Only an open scene plays.
TEST_F(DateScreenTest, SceneButtonsAndLocks) {
    Open("1001", 2);
    struct Expect {
        bool button, lock;
        const char* text;
    };
    const Expect expected[] = {{true, false, ""}, {true, true, "Unlocks at affection level 4"}, {false, false, ""}};
    const eng::Ref<eng::ui::Button> buttons[] = {page->DateButton_Lv1, page->DateButton_Lv2, page->DateButton_Lv3};
    const eng::Ref<eng::GameObject> locks[] = {page->Lock1, page->Lock2, page->Lock3};
    const eng::Ref<eng::ui::Text> texts[] = {page->Lock_Text_1, page->Lock_Text_2, page->Lock_Text_3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(buttons[i]->gameObject().activeSelf(), expected[i].button);
        EXPECT_EQ(locks[i]->activeSelf(), expected[i].lock);
        EXPECT_EQ(texts[i]->gameObject().activeSelf(), expected[i].lock);
        // A label hidden with its lock may hold any text, so the text is compared only when the
        // lock shows.
        if (expected[i].lock) {
            EXPECT_EQ(texts[i]->text, expected[i].text);
        }
    }
    // Calling the handlers directly bypasses the buttons, so the page itself must refuse. Scene 1
    // is played last because the ShowPanel it brings up would spoil the search for none.
    page->OnDate_Lv2();
    page->OnDate_Lv3();
    Step(10);
    EXPECT_EQ(engine->FindObjectOfType<Game::ShowPanel>(), nullptr) << "a locked scene does not play";
    page->OnDate_Lv1();
    EXPECT_TRUE(StepUntil([&] { return engine->FindObjectOfType<Game::ShowPanel>() != nullptr; }, 120));
}

// A level that needs no experience shows an empty bar, as does a negative experience; no value is non-finite.
TEST_F(DateScreenTest, TheAffectionBarOfALevelNeedingNothingIsEmpty) {
    Game::DateExpStaticData::InitStaticData("Group,Level,Exp\nDATE_1,1,0\nDATE_1,2,100\nDATE_1,3,0\n", true);
    const struct {
        int level, exp;
        // Level 1 needs 0, so a plain quotient would be not-a-number at 0/0 and infinite at 30/0;
        // both must give an empty bar. The text still shows the raw pair, even a negative one.
        const char* text;
        float fill;
    } cases[] = {{1, 0, "0/0", 0.0f}, {1, 30, "30/0", 0.0f}, {2, -5, "-5/100", 0.0f}, {2, 50, "50/100", 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        page = nullptr;
        Open("1001", c.level, c.exp);
        EXPECT_EQ(page->RoleLikeEXP->text, c.text);
        EXPECT_TRUE(std::isfinite(Fill()));
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        page->Hide();
    }
}

// Without its affection rows a role shows as at the top level and takes no gift.
TEST_F(DateScreenTest, ARoleWithoutAffectionRowsIsAtTheTop) {
    Hold("2601", 3);
    Game::DateExpStaticData::InitStaticData("Group,Level,Exp\n", true);
    Open("1001");
    EXPECT_EQ(page->RoleLikeEXP->text, "MAX");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    Tap("2601", 1);
    // The map is read directly because Chosen looks only at listed gifts and would miss any other
    // entry.
    EXPECT_TRUE(page->_MaterialItemMap.empty());
}

// Against the development server, whose account owns 1002 (it likes 2602: 100 a unit, level 2 on DATE_1).
class DateScreenServerTest : public DateScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.started);
        ASSERT_TRUE(gc_test::LocalServerSession::LogInKnownAccount(
            *client->AccountManager, [this](auto done) { return StepUntilReal(done, 10.0); }));
        // The login gives the manager other account data, so the fixture's pointer, still on the
        // object built in the base constructor, has to follow it.
        account = client->AccountManager->AccountData;
    }
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
};

// A refused send releases the overlay and keeps the choice; an accepted one answers with the liked line, empties
// the choice and shows the role's new affection.
TEST_F(DateScreenServerTest, ARefusedSendKeepsTheChoiceAndAnAcceptedOneAnswers) {
    ASSERT_TRUE(role_screen_test::GiveOnServer(*client->AccountManager, "2602", 2,
                                               [this](auto done) { return StepUntilReal(done, 10.0); }));
    Hold("2601", 1); // known to the client only: the server refuses it
    Open("1002");
    Tap("2602", 1);
    Tap("2601", 1);
    page->OnSendGift();
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(StepUntilReal([] { return !Game::ConnectionUI::IsShow(); }, 10.0));
    Step(2);
    // The refusal covers the whole request: 2602 is owned on the server, yet it stays chosen along
    // with the refused 2601.
    EXPECT_EQ(Chosen(), (std::map<std::string, int>{{"2601", 1}, {"2602", 1}}));

    page->OnMaterialCutBack(Icon("2601"));
    page->OnSendGift();
    // A refusal leaves the choice filled, so an empty one marks the accepted reply as handled; the
    // role and the page are read only after that.
    EXPECT_TRUE(StepUntilReal([&] { return page->_MaterialItemMap.empty(); }, 10.0));
    // Open set the role to level 1 with no experience. One liked 2602 gives 2 * 50 = 100, exactly
    // what leaves level 1.
    EXPECT_EQ(account->GetRoleDataByID("1002")->DateLevel, 2);
    EXPECT_EQ(page->RoleLikeLv->text, "2");
    // The fixture loads no text for this key, so the line shows the key itself.
    EXPECT_TRUE(StepUntilReal([&] { return page->Dialog->text == "UI_Date_1002_Like"; }, 10.0)) << page->Dialog->text;
}

} // namespace date_screen_test
