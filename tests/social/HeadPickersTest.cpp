/*
 * Drives the head-picture picker and the head-frame view through the lobby and checks what they
 * show, send and hand back. SetUp goes from the lobby to the settings panel and its member tab and
 * opens the picker there; the tests then press rows, lock covers and OK and compare the panel, the
 * account and the request journal. The picker has two modes, told apart by ChangeIcon: from the
 * settings panel it sends the chosen picture to the server, from the forging screen it hands a
 * role id back without a request. The frame view opens from the quest panel and follows the loaded
 * frame table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/ui/SettingsUIControl.h"
#include "net/http/WWWError.h"
#include "quests/data/QuestProgress.h"
#include "quests/ui/QuestPanel.h"
#include "runes/ui/GemUpgradePanel.h"
#include "runes/ui/PetForgingPanel.h"
#include "social/SocialInstall.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"
#include "social/ui/HeadFramePanel.h"
#include "social/ui/HeadPicItem.h"
#include "social/ui/HeadPicPanel.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::HeadPicItem;
using Game::HeadPicPanel;

constexpr const char* kSetHeadPicRoute = "AccountHandler.SetHeadPic";

// The head-picture picker opened by the settings panel's head-picture button in the lobby, over the shipped
// pictures: 1 open to all, 2 a stage, 3 a role (1001), 4 an item (2001), 5 a quest, 6 a quest and a stage. The
// known account owns role 1002 only and none of those items; the test takes its quests and stages away.
class HeadPickersTest : public gc_test::LobbyTest {
protected:
    // The order matters: the head tables have to be loaded before the picker fills its rows, and
    // the quests and stages are emptied before it opens, so that its locks reflect the emptied
    // account.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // The head tables, as the shipped client's social install registers them.
        Game::InstallSocial(services);
        LoadTables();
        ASSERT_TRUE(EnterLobby());
        // Picture 3 becomes the current one although the account lacks its role, so that selected
        // and locked meet on one row.
        Info().HeadPic = "3";
        ASSERT_TRUE(Screen().Press("Canvas/LobbyToolBar/OnSettings"));
        ASSERT_TRUE(StepUntilReal([this] { return (settings = PanelOf<Game::SettingsUIControl>()) != nullptr; }, 10));
        StepFor(0.2);
        ASSERT_TRUE(Screen().Toggle("SettingsUIControl(Clone)/TabFunction/MemberTabButton"));
        StepFor(0.3);
        // No quest done and no stage cleared: every condition of the shipped pictures is unmet.
        Account().AccountData->QuestProgress = std::make_shared<Game::QuestProgress>();
        Account().AccountData->Scenes.clear();
        ASSERT_TRUE(Screen().Press("SettingsUIControl(Clone)/Window/MemberPanel/HeadPicButton"));
        ASSERT_TRUE(StepUntilReal([this] { return (picker = PanelOf<HeadPicPanel>()) != nullptr; }, 10));
        StepFor(0.2);
        // Requests made on the way here are dropped, so Received() in a test shows what the test
        // itself caused.
        session.server.ClearJournal();
    }
    // The filled rows by picture id, in list order.
    std::vector<HeadPicItem*> Items() const {
        std::vector<HeadPicItem*> items;
        // A cell without a HeadPicItem or without picture data is passed over, so callers may read
        // NowHeadPicStaticData->ID unchecked.
        for (eng::GameObject* cell : picker->HeadPicList->ActiveCells())
            if (auto* item = cell->GetComponent<HeadPicItem>(); item && item->NowHeadPicStaticData)
                items.push_back(item);
        return items;
    }
    // Gives nullptr when the picture has no filled row. The pointer belongs to the picker open now
    // and has to be looked up anew once another picker is opened.
    HeadPicItem* Item(const std::string& id) const {
        for (auto* item : Items())
            if (item->NowHeadPicStaticData->ID == id) return item;
        return nullptr;
    }
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        // Boxes that are hidden or have no text field are left out. The rest keep the order
        // FindObjectsOfType gives, and the lock test compares that order too.
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            if (box->ContentText && box->gameObject().activeInHierarchy()) out.push_back(box->ContentText->text);
        return out;
    }
    static std::string Format(const char* key, const std::string& name) {
        return Game::LocalizationText::GetFormat(key, name);
    }

    Game::SettingsUIControl* settings = nullptr;
    HeadPicPanel* picker = nullptr;
};

TEST_F(HeadPickersTest, TheSettingModeListsEveryPictureWithTheCurrentOneSelectedAndLocksCovered) {
    EXPECT_TRUE(picker->ChangeIcon);
    std::vector<std::string> ids, selected, locked;
    for (auto* item : Items()) {
        ids.push_back(item->NowHeadPicStaticData->ID);
        if (item->Select->activeSelf()) selected.push_back(item->NowHeadPicStaticData->ID);
        if (item->Disable->activeSelf()) locked.push_back(item->NowHeadPicStaticData->ID);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(selected, (std::vector<std::string>{"3"}));
    // Picture 1 has no condition. Picture 3 is in both lists: being the current picture does not
    // lift its lock.
    EXPECT_EQ(locked, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
}

struct LockCase {
    const char* id;
    // The texts of the message boxes that one tap is to raise, in the expected order.
    std::vector<std::string> boxes;
};

TEST_F(HeadPickersTest, TheLockCoverTellsEachConditionInTheOrderQuestStageItemRole) {
    // Two lookups make the expected text: the quest's own title is localized first and then put
    // into the unlock sentence.
    const std::string quest = Format("UI_HeadPic_UnlockByQuest", Game::LocalizationText::Get("Quest_Title_701"));
    const std::string stage = "Unlocked by clearing Prologue with 3 stars.";
    const std::vector<LockCase> table = {
        {"6", {quest, stage}},
        {"2", {stage}},
        {"5", {quest}},
        {"4", {Format("UI_HeadPic_UnlockByItem", Game::LocalizationText::Get("UI_Item_Name_2001"))}},
        {"3", {Format("UI_HeadPic_UnlockByRole", Game::LocalizationText::Get("UI_Char_Name_1001"))}},
    };
    for (const LockCase& c : table) {
        SCOPED_TRACE(c.id);
        HeadPicItem* item = Item(c.id);
        ASSERT_NE(item, nullptr);
        // The button pressed is the one on the cover, not ItemButton, which would change
        // _NowSelectID.
        ASSERT_TRUE(Screen().Press(*item->Disable->GetComponent<eng::ui::Button>()));
        Step(2);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(picker->_NowSelectID, "3") << "the cover takes the tap: the selection stays";
        // Boxes left standing would be read again in the next round: the two of picture 6 would
        // join the single one of picture 2. The frames after it let the destruction take effect.
        Game::MessageBoxControl::DestroyAllBox();
        Step(2);
    }
}

TEST_F(HeadPickersTest, OkWithoutASelectionSendsNothingAndKeepsThePickerOpen) {
    // Opening the picker selected picture 3, so the selection has to be emptied by hand to reach
    // this case.
    picker->_NowSelectID.clear();
    ASSERT_TRUE(Screen().Press(*picker->OkButton));
    // When nothing is sent there is no event to wait for, so a fixed time passes before the
    // journal is looked at.
    StepFor(0.3);
    EXPECT_TRUE(Received(kSetHeadPicRoute).empty());
    EXPECT_TRUE(picker->gameObject().activeSelf());
}

TEST_F(HeadPickersTest, ChoosingAnOpenPictureSetsItAndTheSettingsPanelRedrawsIt) {
    HeadPicItem* open = Item("1");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(Screen().Press(*open->ItemButton));
    EXPECT_EQ(picker->_NowSelectID, "1");
    // Picture 1 is tied to no role, so both ids stay empty; the forging test below gets 1001 from
    // picture 3.
    EXPECT_EQ(picker->_NowSelectPetID, "");
    EXPECT_EQ(picker->_NowSelectRoleID, "");
    EXPECT_TRUE(open->Select->activeSelf());
    EXPECT_FALSE(Item("3")->Select->activeSelf()) << "one selection mark";
    // Emptied by hand, so that a sprite found later comes from a redraw and not from the picture
    // drawn when the panel opened.
    settings->HeadPicImage->sprite.clear();
    ASSERT_TRUE(Screen().Press(*picker->OkButton));
    ASSERT_TRUE(StepUntilReal([this] { return !picker->gameObject().activeSelf(); }, 10));
    const auto sent = Received(kSetHeadPicRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["HeadPic"], "1");
    EXPECT_EQ(Info().HeadPic, "1");
    ASSERT_TRUE(StepUntilReal([this] { return !settings->HeadPicImage->sprite.empty(); }, 10))
        << "the settings panel redrew its head picture";
}

TEST_F(HeadPickersTest, AFailedRequestStillClosesThePickerAndKeepsTheOldPicture) {
    int redrawn = 0;
    // Assigned after the picker was opened, so that this counter is what runs when the picker
    // reports back.
    picker->onHeadPicChange = [&] { ++redrawn; };
    ASSERT_TRUE(Screen().Press(*Item("1")->ItemButton));
    // The hold has to be in place before OK is pressed; the reply then waits and can be turned
    // into an error before the client sees it.
    HoldReplies(kSetHeadPicRoute);
    ASSERT_TRUE(Screen().Press(*picker->OkButton));
    ASSERT_TRUE(StepUntilReal([this] { return !HeldReplies().empty(); }, 10));
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("RequestError", "refused");
    ReleaseHeld({0});
    Step(2);
    // The callback runs once even though the request failed, so it tells that the picker is done,
    // not that the picture changed.
    EXPECT_EQ(redrawn, 1);
    EXPECT_FALSE(picker->gameObject().activeSelf());
    EXPECT_EQ(Info().HeadPic, "3");
}

TEST_F(HeadPickersTest, TheForgingScreensButtonListsOnlyOwnedPicturesAndHandsTheRoleBack) {
    // The settings picker put away; the forging screen's gem panel opens its own, with the role 1001 owned now.
    picker->gameObject().SetActive(false);
    // Hidden and then destroyed, with two frames to let it go, so that the later PanelOf finds the
    // forging screen's picker and not this one.
    eng::Destroy(picker->gameObject());
    Step(2);
    // With this role, picture 3 becomes an owned one. The settings mode lists six rows; here one
    // is expected, and picture 1 is left out although it is open to all.
    Account().AccountData->RoleMap["1001"] = std::make_shared<Game::RoleData>();
    Game::PetForgingPanel* forging = nullptr;
    Game::PetForgingPanel::ShowPanel([&](Game::PetForgingPanel* shown) { forging = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return forging != nullptr; }, 10));
    StepFor(0.2);
    Game::GemUpgradePanel* gems = forging->GemUpgradePanel.Get();
    ASSERT_NE(gems, nullptr);
    // The gem panel's head-picture button (shown on the role-fragment page).
    gems->OnHeadPicSetting();
    ASSERT_TRUE(StepUntilReal(
        [this] { return (picker = PanelOf<HeadPicPanel>()) != nullptr && picker->gameObject().activeSelf(); }, 10));
    StepFor(0.2);
    EXPECT_FALSE(picker->ChangeIcon);
    std::vector<std::string> ids;
    for (auto* item : Items())
        ids.push_back(item->NowHeadPicStaticData->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"3"}));
    ASSERT_TRUE(Screen().Press(*Item("3")->ItemButton));
    // The role is the one in the picture's unlock condition, and OK passes it on to
    // GemUpgradePanel::NowSelectRole.
    EXPECT_EQ(picker->_NowSelectRoleID, "1001");
    EXPECT_EQ(picker->_NowSelectPetID, "");
    ASSERT_TRUE(Screen().Press(*picker->OkButton));
    StepFor(0.3);
    EXPECT_FALSE(picker->gameObject().activeSelf());
    EXPECT_EQ(Game::GemUpgradePanel::NowSelectRole, "1001");
    EXPECT_TRUE(Received(kSetHeadPicRoute).empty()) << "the forging mode sets no head picture";
}

// ---- the frame view ----

TEST_F(HeadPickersTest, TheFrameViewOfTheQuestPanelShowsTheCurrentAndNextFrameOrOnlyTheCurrentOne) {
    struct Case {
        const char* name;
        const char* table;
        bool next;
    };
    // The tables differ by the row with AchievementCount 10. With it, the next frame's sprite and
    // the text formatted with 10 are expected; without it, both are empty.
    const Case cases[] = {
        {"a next frame", "ID,IconName,AchievementCount\n1,Frame_01,0\n2,Frame_02,10\n", true},
        {"no next frame", "ID,IconName,AchievementCount\n1,Frame_01,0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::HeadFrameStaticData::InitStaticData(c.table, true);
        Home()->OnQuest();
        Game::QuestPanel* quests = nullptr;
        ASSERT_TRUE(StepUntilReal([&] { return (quests = PanelOf<Game::QuestPanel>()) != nullptr; }, 10));
        StepFor(0.3);
        ASSERT_TRUE(Screen().Press(*quests->HeadFrameButton));
        Game::HeadFramePanel* frames = nullptr;
        ASSERT_TRUE(StepUntilReal([&] { return (frames = PanelOf<Game::HeadFramePanel>()) != nullptr; }, 10));
        StepFor(0.3);
        EXPECT_FALSE(frames->NowFrame->sprite.empty());
        EXPECT_EQ(!frames->NextFrame->sprite.empty(), c.next);
        EXPECT_EQ(frames->GetAchievementInfo->text,
                  c.next ? Game::LocalizationText::GetFormat("UI_HeadFrame_GetAchievement", 10) : std::string());
        // The next round reloads the frame table and needs a frame panel filled from it. The old
        // one is destroyed so that PanelOf cannot return it, while the quest panel is just hidden.
        frames->gameObject().SetActive(false);
        eng::Destroy(frames->gameObject());
        quests->gameObject().SetActive(false);
        Step(2);
    }
    // The shipped table back for the tests after this one.
    const auto shipped = eng::Resources::LoadText(Game::HeadFrameStaticData::TableName);
    ASSERT_NE(shipped, nullptr);
    Game::HeadFrameStaticData::InitStaticData(shipped->text(), true);
}

} // namespace
