/*
 * Opens the battle-pass screen from the lobby and compares what it draws and sends with the
 * server's data, first for a non-member and then for a member. SetUp fixes the game date, enters
 * the lobby and waits for the reward table. Each test then sets the first-load marker, and where
 * needed the membership, before it opens the screen, because the opening acts on both. Server
 * replies take real time, so the tests wait for a condition instead of counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/ui/BattlePassObject.h"
#include "events/ui/BattlePassUIControl.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "quests/QuestManager.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::BattlePassObject;
using Game::BattlePassUIControl;
using Game::QuestManager;

// The battle-pass screen over the development server's pass (steps at 100, 200 and 300 on both tracks, 150 points
// with the normal 100 step claimed, a cap of 20 points a day for non-members), on the 1st of May, opened by the
// lobby's battle-pass button.
class BattlePassScreenTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(5, 1, 12));
        ASSERT_TRUE(EnterLobby());
        bool table = false;
        Account().QuestManager->QueryBattlePassRewardTable([&] { table = true; });
        ASSERT_TRUE(StepUntilReal([&] { return table; }, 30));
    }
    std::vector<nlohmann::json> Sent(const std::string& route) const { return Received(route); }
    // A timeout is recorded without stopping the test, since a function that returns a value
    // cannot use the fatal assertions. The result may then be null, which is why the callers check
    // it before use.
    BattlePassUIControl* Open() {
        Home()->OnBattlePass();
        EXPECT_TRUE(StepUntilReal(
            [] {
                auto* panel = PanelOf<BattlePassUIControl>();
                return panel && panel->gameObject().activeInHierarchy();
            },
            30));
        // The claim-all check's data query, then the rows laid out.
        StepFor(0.3);
        return PanelOf<BattlePassUIControl>();
    }
    // Null means that the screen has no list, that the list has no cell for this index, or that
    // the cell lacks the row component.
    static BattlePassObject* Row(BattlePassUIControl& screen, int index) {
        eng::GameObject* cell = screen.LoopScrollRect ? screen.LoopScrollRect->CellFor(index) : nullptr;
        return cell ? cell->GetComponent<BattlePassObject>() : nullptr;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const eng::Ref<eng::ui::Button>& button) { return button && button->gameObject().activeSelf(); }
    // The member reward's state as drawn: which of its four objects shows.
    static std::string MemberDrawn(const BattlePassObject& row) {
        std::string out;
        if (Shown(row.NotMemberBlock)) out += "not member;";
        if (Shown(row.MemberAlreadyRewardBlock)) out += "claimed;";
        if (Shown(row.MemberCanNotRewardBlock)) out += "not reached;";
        if (Shown(row.MemberRewardButton)) out += "button;";
        return out;
    }
    static std::string NormalDrawn(const BattlePassObject& row) {
        std::string out;
        if (Shown(row.NormalAlreadyRewardBlock)) out += "claimed;";
        if (Shown(row.NormalCanNotRewardBlock)) out += "not reached;";
        if (Shown(row.NormalRewardButton)) out += "button;";
        return out;
    }
};

TEST_F(BattlePassScreenTest, ANonMemberSeesTheCapAndClaimAllSendsTheCapBeforeItsReply) {
    // An empty marker makes this count as the first opening; the screen is expected to fill it in
    // while it opens.
    eng::StoredSettings::Instance().SetString(BattlePassUIControl::FirstLoadKey, "");
    BattlePassUIControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Game::MessageBoxControl::IsShow()) << "the first opening on the device explains the pass";
    EXPECT_FALSE(eng::StoredSettings::Instance().GetString(BattlePassUIControl::FirstLoadKey).empty());
    ASSERT_NE(screen->Value, nullptr);
    // On the 1st the cap is 20 × 1 = 20, shown after the uncapped 150 points.
    EXPECT_EQ(screen->Value->text, "150/20");
    EXPECT_EQ(screen->LoopScrollRect->totalCount(), 3);

    // The first normal step stays claimed although the capped 20 points are below its 100, because
    // the claim record decides before the points do.
    const struct {
        int index;
        const char* member;
        const char* normal;
        bool left;
        bool right;
    } rows[] = {
        {0, "not member;", "claimed;", true, false},
        {1, "not member;", "not reached;", false, false},
        {2, "not member;", "not reached;", false, false},
    };
    for (const auto& r : rows) {
        BattlePassObject* row = Row(*screen, r.index);
        ASSERT_NE(row, nullptr) << r.index;
        EXPECT_EQ(row->Value(), 100 * (r.index + 1));
        EXPECT_EQ(MemberDrawn(*row), r.member) << r.index;
        EXPECT_EQ(NormalDrawn(*row), r.normal) << r.index;
        EXPECT_EQ(Shown(row->ProgressLeftBar), r.left) << r.index;
        EXPECT_EQ(Shown(row->ProgressRightBar), r.right) << r.index;
    }
    EXPECT_TRUE(Shown(screen->AllRewardCanNotBlock)) << "the capped 20 points reach nothing new";
    EXPECT_FALSE(Shown(screen->RemindObj));
    ASSERT_NE(screen->ResetCountDownTime, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves out the countdown, which changes with time.
    EXPECT_EQ(screen->ResetCountDownTime->text.rfind(Game::UiText::Get("UI_ResetTime") + "\n", 0), 0u);

    // Opening the screen has already sent data queries, so the count is taken before the claim and
    // only growth beyond it proves a refresh.
    const std::size_t dataQueries = Sent(QuestManager::QuerryBattlePassDataRoute).size();
    screen->OnGetBattlePassAllReward();
    ASSERT_TRUE(StepUntilReal([&] { return !Sent(QuestManager::GetBattlePassAllRewardRoute).empty(); }, 30));
    // The request carries the capped 20, not the 150 points held.
    EXPECT_EQ(Sent(QuestManager::GetBattlePassAllRewardRoute)[0]["TargetScore"], 20);
    ASSERT_TRUE(StepUntilReal([&] { return Sent(QuestManager::QuerryBattlePassDataRoute).size() > dataQueries; }, 30))
        << "claim all refreshes the screen at once";
}

TEST_F(BattlePassScreenTest, AMemberClaimsOneStepAndTheRowShowsItClaimed) {
    // The purchase is made on the server, so the client's own buy record has to be queried again
    // before the screen opens, or it would still draw a non-member.
    ASSERT_TRUE(Send("BattlePassHandler.GM_BuyBattlePass", nlohmann::ordered_json::object()));
    bool bought = false;
    Account().QuestManager->QuerryBattlePassBuyRecord([&] { bought = true; });
    ASSERT_TRUE(StepUntilReal([&] { return bought; }, 30));
    // A marker that is not empty stands for an earlier opening and keeps the information box
    // closed.
    eng::StoredSettings::Instance().SetString(BattlePassUIControl::FirstLoadKey, BattlePassUIControl::FirstLoadKey);
    BattlePassUIControl* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Game::MessageBoxControl::IsShow()) << "the information opens by itself only once";
    EXPECT_EQ(screen->Value->text, "150");
    EXPECT_TRUE(Shown(screen->RemindObj)) << "the member 100 step is open";

    // The same row object is read before and after the claim, so the change to "claimed;" has to
    // appear in place. With 150 points the 100 step is open and the 200 step is not.
    BattlePassObject* first = Row(*screen, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MemberDrawn(*first), "button;");
    EXPECT_EQ(MemberDrawn(*Row(*screen, 1)), "not reached;");
    // The argument picks the member track, as the type in the request confirms below.
    first->OnGetReward(true);
    ASSERT_TRUE(StepUntilReal([&] { return MemberDrawn(*first) == "claimed;"; }, 30));
    const auto claims = Sent(QuestManager::GetBattlePassRewardRoute);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["TargetScore"], 100);
    EXPECT_EQ(claims[0]["type"], QuestManager::BattlePassMemberReward);
    EXPECT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30)) << "the reward popup";
    // With 100 now claimed on both tracks, the last step reached has nothing left, so the
    // claim-all block has to appear.
    EXPECT_TRUE(StepUntilReal([&] { return Shown(screen->AllRewardCanNotBlock); }, 30))
        << "the row's claim ran the screen's check again";
}

} // namespace
