// The co-operative room box in the whole client, on a room link whose connection records what the client sends
// while the test plays the room server: the redraw, the periodic update (AI button, countdown, the automatic start
// of continuous fighters), and the room actions.
#include "RoomTest.h"

#include <algorithm>

#include "challenges/BackgroundPVEButton.h"
#include "challenges/PVELobbyControlContext.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/ui/Text.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "rooms/data/RoomInfo.h"

namespace room_test {
namespace coop_box {
namespace {

using Game::PVENetMessageBox;

constexpr const char* kRoom = "4321";
constexpr const char* kGuildBossScene = "Gboss1";

// Nothing answers on the recorded link: each reply the room server would give has to be passed to
// Receive by the test, and what the client sends is read back through Sent.
class CoopRoomBoxTest : public RoomTest {
protected:
    // The flag is static and would carry over into the next test. Resetting it in the destructor
    // also covers a test that an assertion ended early.
    ~CoopRoomBoxTest() override { Game::EnterSceneUIControl::s_LastIsContinuousFight = false; }

    // In the lobby, then in a room of the scene that this client created (master) or joined; the box once shown.
    PVENetMessageBox* EnterRoom(bool master = true, const std::string& scene = kCoopScene) {
        // Each step that fails gives null, so callers assert on the result before they use the
        // box.
        if (!InLobby()) return nullptr;
        context = std::make_shared<Game::GNET::PVELobbyControlContext>();
        // Each entry makes a new context and a new recording, so what Sent counts starts afresh in
        // every pass of a loop.
        connection = RecordedLink(context);
        // The message key alone decides the role: CreateR makes this client the master, JoinR a
        // plain member.
        Receive({{master ? "CreateR" : "JoinR",
                  {{"ID", kRoom}, {"SceneID", scene}, {"CanAI", true}, {"AutoMatch", false}}}});
        if (!StepUntilReal([] { return PVENetMessageBox::IsShow(); }, 10)) return nullptr;
        return Box();
    }
    static PVENetMessageBox* Box() {
        const auto found = eng::Engine::Current().FindObjectsOfType<PVENetMessageBox>();
        return found.empty() ? nullptr : found.front();
    }
    std::vector<Json> Sent(const std::string& key) const { return connection->Sent(key); }
    // Reads the button's own active flag, not that of its parents; a reference that is not set
    // counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& button) { return button && button->activeSelf(); }
    // This client's own record as the room server sends it back, ready.
    static void OwnReady() { Receive(MemberRecord(OwnID(), true, false, true)); }

    std::shared_ptr<Game::GNET::PVELobbyControlContext> context;
    gc_test::RecordingConnection* connection = nullptr;
};

TEST_F(CoopRoomBoxTest, AIMembersDoNotRaiseTheEnergyCost) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    Receive(MemberRecord("90001", true, true));
    Receive(MemberRecord("90002", true, true));
    const auto scene = Game::SceneStaticData::GetStaticData(kCoopScene);
    const auto record = Account().AccountData->GetSceneData(kCoopScene);
    const int alone = scene->GetEnergy(record.get(), 1);
    // If one and three players cost the same, the text check below would pass even with the AI
    // members counted, so the scene must have different costs.
    ASSERT_NE(alone, scene->GetEnergy(record.get(), 3)) << "the demo scene's cost depends on the player count";
    EXPECT_EQ(box->GetRealPlayerCount(), 1);
    EXPECT_EQ(box->Energe->text, std::to_string(alone));
    EXPECT_EQ(box->NetPlayerItems.size(), 3u);
    EXPECT_EQ(box->RoomID->text, kRoom);
    EXPECT_TRUE(Game::BackgroundPVEButton::IsPVEWaiting());
    // Only the link is taken down here while the box is left alone, so the waiting state must
    // follow the link.
    Game::RoomNetworkManager::DestoryInstance();
    EXPECT_FALSE(Game::BackgroundPVEButton::IsPVEWaiting());
}

// The AI button: only for the master, after more than 50 s, outside guild-boss rooms and below four members.
TEST_F(CoopRoomBoxTest, TheAIButtonFollowsEachOfItsConditions) {
    // `others` are the members besides this client, so 3 of them make the full room of four. Each
    // later row breaks a condition that the first one meets.
    struct Case {
        const char* what;
        bool master;
        double seconds;
        const char* scene;
        int others;
        bool shown;
    };
    for (const Case& c : {Case{"master alone after 51 s", true, 51, kCoopScene, 0, true},
                          Case{"master after 49 s", true, 49, kCoopScene, 0, false},
                          Case{"not the master", false, 51, kCoopScene, 1, false},
                          Case{"a guild-boss room", true, 51, kGuildBossScene, 0, false},
                          Case{"a full room", true, 51, kCoopScene, 3, false}}) {
        SCOPED_TRACE(c.what);
        PVENetMessageBox* box = EnterRoom(c.master, c.scene);
        ASSERT_NE(box, nullptr);
        // The members get the ids 80000, 80001 and so on. When this client is not the master, the
        // first of them carries the flag in the record's last argument.
        for (int i = 0; i < c.others; ++i)
            Receive(MemberRecord("8000" + std::to_string(i), false, false, !c.master && i == 0));
        // The added second gives the periodic update time to run and still keeps the cases on
        // their sides of the limit: 51 becomes 52 s, past 50, while 49 becomes 50 s, which is not
        // more than 50.
        PassSeconds(c.seconds + 1);
        EXPECT_EQ(Shown(box->AIButton), c.shown);
        // The link goes first, then the box, then a frame passes. A box still showing would end
        // the wait in the next EnterRoom at once and hand back the old one.
        Game::RoomNetworkManager::DestoryInstance();
        box->Hide();
        Step();
    }
}

TEST_F(CoopRoomBoxTest, PressingAIAsksOnceAndTheButtonComesBackWhileItsRuleHolds) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    PassSeconds(52);
    ASSERT_TRUE(Shown(box->AIButton));
    box->OnCallAI();
    // The press itself hides the button, before any frame or reply. As no AI record is ever
    // received, the member count stays at one and a later periodic update shows the button again.
    EXPECT_FALSE(Shown(box->AIButton));
    EXPECT_EQ(Sent("GetAI").size(), 1u);
    PassSeconds(1.5);
    EXPECT_TRUE(Shown(box->AIButton)) << "no AI member has arrived yet";
}

TEST_F(CoopRoomBoxTest, AMemberJoiningRestartsTheCountdown) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    PassSeconds(100);
    // The countdown starts from 120, so 100 s leave 20. The record of an unknown id then sets it
    // back to the full waiting time.
    EXPECT_EQ(box->GetWaitCountDown(), 20);
    Receive(MemberRecord("80001"));
    EXPECT_EQ(box->GetWaitCountDown(), PVENetMessageBox::WaitingTime);
    PassSeconds(0.5);
    // The text is drawn only by the periodic update. A due time of 0 forces one on the next frame,
    // when 120 less the half second passed reads as 119.
    box->NextUdpateTime = 0; // the next frame's periodic update
    Step();
    EXPECT_EQ(box->CountDown->text, Game::LocalizationText::Get("UI_Room_Wait") + "..119");
    // The id is already in the room, so this only changes that member's readiness and the
    // countdown must run on.
    Receive(MemberRecord("80001", true));
    EXPECT_EQ(box->GetWaitCountDown(), 119) << "a member's new record is no new member";
}

// A ready member whose last role choice had continuous fighting on starts the room at a countdown of 10 and every
// 2 s after; with continuous fighting off it never does.
TEST_F(CoopRoomBoxTest, AReadyContinuousFighterStartsAtTenAndAgainEveryTwoSeconds) {
    for (const bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous" : "not continuous");
        PVENetMessageBox* box = EnterRoom(false);
        ASSERT_NE(box, nullptr);
        Game::EnterSceneUIControl::s_LastIsContinuousFight = continuous;
        // This member stays not ready, so the start at ten does not need the whole room to be
        // ready, only this client.
        Receive(MemberRecord("80001", false, false, true));
        OwnReady();
        // 109 s leave 11 on the countdown. Another 1.5 s take it to 9.5, past ten, for the first
        // start; 2.25 s more pass the two-second gap for the second one.
        PassSeconds(109);
        EXPECT_TRUE(Sent("StartR").empty()) << "not before a countdown of 10";
        PassSeconds(1.5);
        EXPECT_EQ(Sent("StartR").size(), continuous ? 1u : 0u);
        PassSeconds(2.25);
        EXPECT_EQ(Sent("StartR").size(), continuous ? 2u : 0u);
        if (continuous) {
            EXPECT_EQ(Sent("CanStartR").size(), 2u) << "each start answers yes too";
        }
        Game::RoomNetworkManager::DestoryInstance();
        box->Hide();
        Step();
    }
}

TEST_F(CoopRoomBoxTest, AFullReadyRoomOfAContinuousFighterStartsAtOnce) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    Game::EnterSceneUIControl::s_LastIsContinuousFight = true;
    // Three ready members and this client's own ready record, received last, make the full room of
    // four.
    for (const char* id : {"80001", "80002", "80003"})
        Receive(MemberRecord(id, true));
    OwnReady();
    ASSERT_TRUE(Shown(box->StartGameButton)) << "the master sees start once all are ready";
    // Long enough for a periodic update, yet the countdown is still far above ten, so the start
    // can come only from the full room.
    PassSeconds(1.5);
    EXPECT_EQ(Sent("StartR").size(), 1u);
}

TEST_F(CoopRoomBoxTest, TheButtonsFollowTheOwnReadinessAndTheMastersStartRule) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->ReadyButton));
    EXPECT_TRUE(Shown(box->TeamSettingButton));
    EXPECT_FALSE(Shown(box->StartGameButton));
    EXPECT_TRUE(Shown(box->CancelButton));
    // The press only sends the request. Readiness is drawn from the member's record, which the
    // test must deliver itself with OwnReady.
    box->OnReady();
    EXPECT_EQ(Sent("IsReady").size(), 1u);
    Receive(MemberRecord("80001"));
    OwnReady();
    EXPECT_FALSE(Shown(box->ReadyButton));
    EXPECT_FALSE(Shown(box->StartGameButton)) << "a member is not ready yet";
    Receive(MemberRecord("80001", true));
    EXPECT_TRUE(Shown(box->StartGameButton));
    EXPECT_FALSE(Shown(box->ConfirmButton));
}

TEST_F(CoopRoomBoxTest, TheStartQuestionIsAnsweredYesWithoutAPress) {
    ASSERT_NE(EnterRoom(false), nullptr);
    // Nothing is called on the box between the question and the answer, so the answer comes from
    // receiving the message.
    Receive({{"AskStartR", 1}});
    const auto answers = Sent("CanStartR");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["CanStartR"], true);
}

// Cancel and the device's back key both leave: no to the start, then close and remove; the box hides.
TEST_F(CoopRoomBoxTest, LeavingSaysNoToTheStartBeforeClosingAndRemoving) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "cancel button");
        PVENetMessageBox* box = EnterRoom();
        ASSERT_NE(box, nullptr);
        gc_test::RecordingConnection* recorded = connection;
        Game::MessageBoxControl::DestroyAllBox(); // the back key closes message boxes first
        Step();
        // Entering the room has already sent messages; only those recorded from this index on
        // belong to the leaving.
        const std::size_t before = recorded->sent.size();
        if (backKey)
            Game::LobbyToolBar::ProcessOnBackEvent();
        else
            box->OnCancel();
        Step();
        std::vector<Json> leaving;
        // HB messages may fall between the others and would upset the exact comparison of keys, so
        // they are left out.
        for (std::size_t i = before; i < recorded->sent.size(); ++i)
            if (!recorded->sent[i].contains("HB")) leaving.push_back(recorded->sent[i]);
        std::vector<std::string> keys;
        // A message is known by its first key, which is enough to check the order of the three
        // steps.
        for (const Json& message : leaving)
            keys.push_back(message.begin().key());
        EXPECT_EQ(keys, (std::vector<std::string>{"CanStartR", "Close", "RRemove"}));
        ASSERT_FALSE(leaving.empty());
        EXPECT_EQ(leaving[0]["CanStartR"], false);
        EXPECT_FALSE(PVENetMessageBox::IsShow());
        Game::RoomNetworkManager::DestoryInstance();
        Step();
    }
}

TEST_F(CoopRoomBoxTest, ASecondChatPostWithinThreeSecondsGetsTheLimitBox) {
    PVENetMessageBox* box = EnterRoom();
    ASSERT_NE(box, nullptr);
    // Lets the three seconds run out before the first post, so that it goes through. The second
    // follows 2 s later, inside the limit.
    PassSeconds(3.5);
    box->OnSendMsg();
    EXPECT_FALSE(Game::MessageBoxControl::IsShow());
    PassSeconds(2);
    box->OnSendMsg();
    ASSERT_TRUE(StepUntilReal([] { return Game::MessageBoxControl::IsShow(); }, 10));
    const auto boxes = eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>();
    // Other message boxes may exist at the same time, so the limit counts as shown only for a box
    // that is visible and carries exactly this text.
    const bool limit = std::any_of(boxes.begin(), boxes.end(), [](Game::MessageBoxControl* shown) {
        return shown->gameObject().activeInHierarchy() && shown->ContentText &&
               shown->ContentText->text == Game::LocalizationText::Get("UI_MsgBox_ChatSendLimit");
    });
    EXPECT_TRUE(limit);
}

} // namespace
} // namespace coop_box
} // namespace room_test
