/*
 * Drives the gift-code panel as a player would, typing a code and pressing the button, and
 * compares the error line, the success box and the requests the development server received. Two
 * clocks matter: frames stepped with a delta move the application clock that the five-second wait
 * runs on, while Settle steps frames with no delta and lets only real time pass for the server to
 * answer. A test can therefore wait for a reply without using up the wait. The last test calls the
 * manager directly, past the panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "activities/SerialNumberManager.h"
#include "activities/data/SerialNumberEventInfo.h"
#include "activities/data/SerialNumberRecords.h"
#include "activities/ui/SerialNumberEventObject.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::SerialNumberManager;
using Game::SerialNumberUIControl;

// The tests count requests on this route to tell a code that was sent from one the panel held
// back.
constexpr const char* kRoute = SerialNumberManager::ExchangeSerialNumberRoute;

// The gift-code panel opened by the lobby's gift-code button, against the development server's demo codes. The
// five-second wait runs on the application clock, which each stepped frame moves on by its delta.
class SerialNumberTest : public gc_test::LobbyTest {
protected:
    // The order matters: the button belongs to the lobby, and the panel can be found only after
    // the button has opened it. The ASSERTs stop the setup before a null panel or info is used.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
        Home()->OnSerialNumber();
        StepUntilReal([] { return Panel() && Panel()->gameObject().activeInHierarchy(); }, 30);
        ASSERT_NE(Panel(), nullptr);
        info = Panel()->Info.Get();
        ASSERT_NE(info, nullptr);
        // The success box is answered without a press; Redeem waits until no box is showing and
        // would run into its time limit if the box stayed open.
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
        // Well past the start, so that the first press is never inside a wait.
        Step(1, 6.0f);
    }
    // Looks the panel up anew on each call, and gives null until one exists, which the wait in
    // SetUp relies on.
    static SerialNumberUIControl* Panel() { return eng::Engine::Current().FindObjectOfType<SerialNumberUIControl>(); }
    // Steps frames that leave the clocks where they are until the condition holds or the real-time limit passes.
    bool Settle(const std::function<bool()>& condition, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first step, so one that already holds returns true
        // without running a frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Types the code and presses the exchange button; with `answered`, waits for the server's answer to reach the
    // panel (an error line, or the input cleared and the success box shown and answered), else lets a moment pass.
    void Redeem(const std::string& code, bool answered = true) {
        // The server's list also holds the requests of earlier calls in the same test, so only
        // growth beyond this count shows that the new request arrived.
        const std::size_t before = Received(kRoute).size();
        info->SerialNumberInput->SetText(code);
        ASSERT_TRUE(Screen().Press(*info->ExchangeButton));
        if (!answered) {
            // The condition never holds, so this runs frames for the full 0.3 real seconds, and
            // the false it returns is expected. It gives a wrongly sent request time to show up in
            // the count.
            Settle([] { return false; }, 0.3);
            return;
        }
        successBox = false;
        ASSERT_TRUE(Settle([&] {
            // Latched, because the box is answered by itself and may be gone by the frame in which
            // the other conditions hold.
            successBox = successBox || Game::MessageBoxControl::IsShow();
            const bool done = !Error().empty() || (successBox && info->SerialNumberInput->text().empty());
            // The recorded request is part of the condition, so a code that never leaves the panel
            // cannot pass as answered.
            return Received(kRoute).size() > before && done && !Game::MessageBoxControl::IsShow();
        })) << code;
    }
    std::string Error() const { return info->ErrorText->text; }

    devserver::DevEventStore::Scope seeds_;
    Game::SerialNumberEventInfo* info = nullptr;
    bool successBox = false;
};

TEST_F(SerialNumberTest, ThePanelOpensOnTheCodeEntryWithTheEventListHidden) {
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_FALSE(Panel()->List->activeSelf());
    EXPECT_FALSE(Panel()->KessoObj->gameObject().activeSelf());
}

TEST_F(SerialNumberTest, ASecondPressWithinFiveSecondsSendsNothingAndCountsDownUntilTheWaitIsOver) {
    Redeem("FREEGOLD");
    ASSERT_EQ(Received(kRoute).size(), 1U);
    // The default differs from the expected value, so this also proves that the field is present
    // and empty, not left out.
    EXPECT_EQ(Received(kRoute)[0].value("EventID", "unset"), "") << "typed as the panel opens: no event";
    EXPECT_EQ(Received(kRoute)[0].value("SN", ""), "FREEGOLD");
    EXPECT_TRUE(successBox);
    EXPECT_EQ(info->SerialNumberInput->text(), "") << "cleared on success";

    // The press came at 0 and the wait ends at 5. After 2.0 seconds 3 are left; 1.4 more leave
    // 1.6, shown as 2; 1.7 more make 5.1, past the end.
    Step(1, 2.0f);
    Redeem("FREEGOLD", false);
    EXPECT_EQ(Received(kRoute).size(), 1U) << "ignored";
    EXPECT_TRUE(info->ShowTimeLimit);
    // One more frame lets the error line be written without moving the countdown.
    Step(1, 0.0f);
    EXPECT_EQ(Error(), Game::UiText::GetFormat("UI_SerialNumber_TimeLimit", 3));
    Step(1, 1.4f);
    EXPECT_EQ(Error(), Game::UiText::GetFormat("UI_SerialNumber_TimeLimit", 2)) << "1.6 seconds left";
    Step(1, 1.7f);
    EXPECT_EQ(Error(), "") << "the wait is over";
    EXPECT_FALSE(info->ShowTimeLimit);
    Redeem("FREEGOLD");
    EXPECT_EQ(Received(kRoute).size(), 2U) << "a success is not remembered: the same code goes again";
}

// A plain round-half-up would fail here: 4.5 shows 4 and 2.5 shows 2, while 3.5 goes up to 4. Just
// past the half, 0.51 shows 1, but 0.5 shows 0.
TEST_F(SerialNumberTest, TheSecondsLeftRoundHalvesToEven) {
    const struct {
        double left;
        long long shown;
    } cases[] = {{4.99, 5}, {4.5, 4}, {3.5, 4}, {2.5, 2}, {1.2, 1}, {0.5, 0}, {0.51, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::SerialNumberEventInfo::SecondsLeft(c.left), c.shown) << c.left;
}

TEST_F(SerialNumberTest, ARefusedCodeIsAnsweredAgainWithoutARequestAndAnotherCodeIsSent) {
    Redeem("NOSUCHCODE");
    ASSERT_EQ(Received(kRoute).size(), 1U);
    EXPECT_EQ(Error(), Game::UiText::Get("UI_SerialNumber_SNNotFoundError"));
    EXPECT_EQ(Panel()->CacheErrorMap.at("NOSUCHCODE"), SerialNumberManager::SNNotFoundError);

    // Moves past the five seconds, so that the next press is held back by the remembered refusal
    // and not by the wait.
    Step(1, 5.1f);
    // No request is expected, and the answered form would wait for one until its limit and fail.
    Redeem("NOSUCHCODE", false);
    EXPECT_EQ(Received(kRoute).size(), 1U) << "remembered by this panel";
    EXPECT_EQ(Error(), Game::UiText::Get("UI_SerialNumber_SNNotFoundError"));

    Step(1, 5.1f);
    Redeem("EXPIRED");
    EXPECT_EQ(Received(kRoute).size(), 2U);
    EXPECT_EQ(Error(), Game::UiText::Get("UI_SerialNumber_TimeLimitError"));
}

TEST_F(SerialNumberTest, AnEmptyCodeSendsNothingButStartsTheWait) {
    Redeem("", false);
    Step(1, 1.0f);
    EXPECT_TRUE(Received(kRoute).empty());
    // Only one second after the empty press, so a valid code is held back too.
    Redeem("FREEGOLD", false);
    EXPECT_TRUE(Received(kRoute).empty()) << "inside the wait the empty press began";
    EXPECT_TRUE(info->ShowTimeLimit);
}

TEST_F(SerialNumberTest, EachRefusalOfTheServerShowsTheTextOfItsErrorName) {
    const struct {
        const char* code;
        const char* error;
    } cases[] = {{"USEDCODE", SerialNumberManager::SNExchangedError},
                 {"NOEVENT", SerialNumberManager::EventNotFoundError},
                 {"NOTOPEN", SerialNumberManager::EventNotOpenError},
                 {"NOREWARD", SerialNumberManager::RewardError},
                 {"CHANNEL", SerialNumberManager::CNChannelError}};
    for (const auto& c : cases) {
        // Each press starts a wait of its own, so every case first steps past the previous one.
        Step(1, 5.1f);
        Redeem(c.code);
        EXPECT_EQ(Error(), Game::UiText::Get(std::string("UI_SerialNumber_") + c.error)) << c.code;
        // Both sides of the line above come from the same lookup, so a lookup that handed back its
        // own key would satisfy it; this line rules that out.
        EXPECT_NE(Error(), std::string("UI_SerialNumber_") + c.error) << "the language table has a text";
    }
    Step(1, 5.1f);
    Redeem("WELCOME");
    EXPECT_TRUE(successBox);
    Step(1, 5.1f);
    // The panel remembers refusals but not successes, so the second use reaches the server, which
    // refuses it.
    Redeem("WELCOME");
    EXPECT_EQ(Error(), Game::UiText::Get("UI_SerialNumber_EventExchangedError")) << "an event an account uses once";
}

TEST_F(SerialNumberTest, TheManagerSendsTheChosenEventAndCachesTheEventList) {
    auto& manager = *Account().SerialNumberManager;
    // Starts as the opposite of the expected result, so the check below holds only if the callback
    // has set it.
    bool ok = true;
    bool called = false;
    std::string error;
    manager.ExchangeSerialNumber("EV-OTHER", "FREEGOLD", [&](bool success, const std::string& name) {
        ok = success;
        error = name;
        called = true;
    });
    ASSERT_TRUE(Settle([&] { return called; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, SerialNumberManager::SNEventError);
    // No list is held yet, so the query below has to go to the server.
    EXPECT_EQ(manager.NetSerialNumberData, nullptr);
    std::shared_ptr<Game::NetSerialNumberData> events;
    manager.QuerySerialNumberShowData([&](auto data) { events = data; });
    ASSERT_TRUE(Settle([&] { return events != nullptr; }));
    EXPECT_FALSE(events->EventList.empty());
    // The same pointer as the first answer, not merely equal data, and the count below stays at
    // one request.
    manager.QuerySerialNumberShowData([&](auto data) { EXPECT_EQ(data, events); });
    EXPECT_EQ(Received(SerialNumberManager::QuerySerialNumberShowDataRoute).size(), 1U) << "answered from the cache";
}

} // namespace
