// The quick battle messages of the in-room overlay on a manual clock: the send interval, received indexes, the 2 s
// a bubble shows, which rows get a bubble and what it shows.
#include "NetFighterFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetBattleMessagePanel.h"

namespace quick_messages_test {
namespace {

using Game::KingBattlePanel;
using Game::NetBattleMessagePanel;

// The step length of the manual clock, in seconds; the waits below are turned into whole steps of
// it.
constexpr float kFrame = 0.1f;

class QuickMessagesTest : public net_fighter_test::NetFighterTest {
protected:
    void SetUp() override {
        NetFighterTest::SetUp();
        // The overlay is made after the fixture's own set-up, so that it lives in the fixture's world.
        const auto source = eng::Resources::LoadTemplate(KingBattlePanel::Name);
        ASSERT_NE(source, nullptr);
        // If the template has no such component, messages stays null and the assertion below
        // reports it, instead of the set-up failing on a null pointer here.
        overlay = eng::Instantiate(*source)->GetComponent<KingBattlePanel>();
        messages = overlay ? overlay->NetBattleMessagePanel.Get() : nullptr;
        Step(1, kFrame); // the panel starts
        ASSERT_NE(messages, nullptr);
        // The shipped overlay: four bubbles; three keyed texts, then two icons.
        ASSERT_EQ(messages->MessageUIList.size(), 4u);
        ASSERT_EQ(messages->MessageTypeUIList.size(), 5u);
    }
    // Adding a half rounds to the nearest whole step. A plain cast could drop one when the float
    // division lands just below a whole number, and 2.1 s must be exactly 21 steps for the
    // interval test.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // Rows for the members, in this order.
    void Rows(const std::vector<std::string>& ids) {
        // The scores fall by 100 from one id to the next, so two ids get 200 and 100. The map
        // itself sorts by id, so only the scores can bring the rows into the order asked for.
        Game::KingFightScoresData scores;
        int score = static_cast<int>(ids.size());
        for (const std::string& id : ids) {
            Game::KingScoreRecord& record = scores.ScoreMap[id];
            record.ScoreID = id;
            record.ScoreData.Name = "Player " + id;
            record.ScoreData.Score = 100 * score--;
        }
        overlay->ShowKingScoreData(scores, true);
    }
    // Bubbles are numbered like the rows, so bubble 0 belongs to the member with the highest
    // score.
    eng::GameObject& Bubble(int i) const { return *messages->MessageUIList.at(static_cast<std::size_t>(i)).UIObject; }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(Bubble(i).activeSelf());
        return shown;
    }

    KingBattlePanel* overlay = nullptr;
    NetBattleMessagePanel* messages = nullptr;
};

TEST_F(QuickMessagesTest, ASecondSendIsTakenOnlyFromTwoPointOneSecondsOn) {
    struct Case {
        const char* name;
        float gap;
        std::size_t sent;
    };
    // The two gaps are a single frame apart, one on each side of the limit.
    const Case cases[] = {{"2.0 s apart", 2.0f, 1}, {"2.1 s apart", 2.1f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the waiting time that the case before left behind; without it the first send of
        // this case could be refused.
        messages->NextSendMessageTime = 0;
        messages->NetIDMessageDataMap.clear();
        connection->sent.clear();
        messages->OnSendMessage(1);
        Seconds(c.gap);
        messages->OnSendMessage(2);
        const auto sent = Sent("BMsg");
        ASSERT_EQ(sent.size(), c.sent);
        // A refused send leaves no message behind, so the last one sent is still index 1 in the
        // shorter case.
        EXPECT_EQ(sent.back()["BMsg"], c.sent == 2 ? 2 : 1);
        // This player's own message is kept too, the latest taken.
        ASSERT_EQ(messages->NetIDMessageDataMap.size(), 1u);
        // The map holds just this player's entry, so it is read without naming the id. A refused
        // send must not overwrite it either.
        EXPECT_EQ(messages->NetIDMessageDataMap.begin()->second.MessageIndex, c.sent == 2 ? 2 : 1);
        Seconds(2.1f);
    }
}

TEST_F(QuickMessagesTest, AReceivedIndexOutsideTheMenuIsIgnored) {
    struct Case {
        int index;
        bool kept;
    };
    // The menu has five entries, so 0 and 4 are its ends and 5 and -1 lie one step outside. An
    // ignored index leaves no entry for its sender at all.
    const Case cases[] = {{0, true}, {4, true}, {5, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        messages->NetIDMessageDataMap.clear();
        messages->OnMessage("B", c.index);
        EXPECT_EQ(messages->NetIDMessageDataMap.count("B"), c.kept ? 1u : 0u);
    }
}

TEST_F(QuickMessagesTest, OnlyTheRowsOfBubblesWhosePlayerHasAShowingMessageGetOne) {
    // Five members for four bubbles: the fifth row has none. "X" has no row at all.
    Rows({"D", "B", "A", "C", "E"});
    ASSERT_EQ(overlay->ScoreRecords.size(), 5u);
    EXPECT_EQ(overlay->ScoreRecords[0].ScoreID, "D") << "rows by score, highest first";
    messages->OnMessage("E", 0);
    messages->OnMessage("X", 0);
    messages->DisplayMessage();
    EXPECT_EQ(Shown(), std::vector<bool>(4, false)) << "kept, but never drawn";
    // A message from a player without a row is still stored; having no row only keeps it from
    // being drawn.
    EXPECT_EQ(messages->NetIDMessageDataMap.count("X"), 1u);

    // "B" is in the second row, so the second bubble must light up while "E" and "X" stay without
    // one.
    messages->OnMessage("B", 1);
    Step(1, kFrame); // drawn by the next frame, as the earlier draw keeps redrawing
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(QuickMessagesTest, ABubbleShowsTheKeyedTextOrTheIconOfItsQuickMessage) {
    struct Case {
        int index;
        const char* key;    // a keyed text, or
        const char* sprite; // an icon
    };
    // The order goes text, icon, text on the same bubble, so each draw also has to hide what the
    // one before it showed.
    const Case cases[] = {
        {1, "UI_NetBattleMsg_Help", nullptr},
        {3, nullptr, "UI/Activity/QuickMsgThumb"},
        {2, "UI_NetBattleMsg_Nice", nullptr},
    };
    Rows({"A"});
    const Game::MessageUI& bubble = messages->MessageUIList.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        messages->OnMessage("A", c.index);
        // Drawing is asked for directly, so the bubble can be checked without stepping the clock.
        messages->DisplayMessage();
        ASSERT_TRUE(Bubble(0).activeSelf());
        EXPECT_EQ(bubble.Message->gameObject().activeSelf(), c.key != nullptr);
        EXPECT_EQ(bubble.Icon->gameObject().activeSelf(), c.sprite != nullptr);
        if (c.key) {
            EXPECT_EQ(bubble.Message->text, Game::LocalizationText::Get(c.key));
        } else {
            EXPECT_EQ(bubble.Icon->sprite, c.sprite);
        }
    }
}

TEST_F(QuickMessagesTest, ASecondMessageReplacesTheBubbleAndRestartsItsTwoSeconds) {
    Rows({"A", "B"});
    messages->OnMessage("B", 0);
    messages->DisplayMessage();
    // Three quarters of the first message's time pass, so the second arrives while the bubble is
    // still up.
    Seconds(1.5f);
    messages->OnMessage("B", 1);
    EXPECT_EQ(messages->NetIDMessageDataMap.at("B").MessageIndex, 1);
    Seconds(1.0f); // 2.5 s after the first, 1 s after the second
    // The first message's 2 s are over by now, so the bubble can only be visible because the
    // second message began a new period.
    EXPECT_TRUE(Bubble(1).activeSelf());
    EXPECT_EQ(messages->MessageUIList[1].Message->text, Game::LocalizationText::Get("UI_NetBattleMsg_Help"));
    // This makes 2.1 s since the second message, one frame past its time.
    Seconds(1.1f);
    EXPECT_FALSE(Bubble(1).activeSelf()) << "gone within a frame of its 2 s";
}

TEST_F(QuickMessagesTest, TheMenuOpensByItsButtonAndAnEntrySendsItsIndexAndClosesIt) {
    ASSERT_TRUE(messages->MessageSelectButton->Press());
    EXPECT_TRUE(messages->MessageSelect->activeSelf());
    // Opening the menu leaves a redraw of the texts pending; it is still pending before a frame
    // has passed.
    EXPECT_TRUE(overlay->IsDrawCallTextPending());
    Step(2, kFrame);
    EXPECT_FALSE(overlay->IsDrawCallTextPending()) << "the texts are redrawn two frames later";

    // The last entry is pressed, so the index sent has to come from the entry's place in the list.
    auto* entry = messages->MessageTypeList.at(4)->GetComponent<eng::ui::Button>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Press());
    const auto sent = Sent("BMsg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["BMsg"], 4);
    // Choosing an entry closes the menu at once, with no step in between.
    EXPECT_FALSE(messages->MessageSelect->activeSelf());
}

} // namespace
} // namespace quick_messages_test
