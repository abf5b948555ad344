#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "net/http/WWWError.h"
#include "support/LocalServerSession.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/MissingManagerCheck.h"

namespace gc_test {

// The whole client logged in to the known account of an in-process development server (300 gems, a GM): the base
// of the result-screen, sweep, lobby and event play tests, with the game and device clocks under the test's hand.
// Its suites link the devserver library.
class KnownAccountPlayTest : public BattlePlayTest {
protected:
    KnownAccountPlayTest() : session(LocalServerSession::PlainNames()) {
        loggedIn =
            LocalServerSession::LogInKnownAccount(Account(), [this](auto done) { return StepUntilReal(done, 30); });
    }

    static Game::AccountManager& Account() { return *Game::GameControl::Existing()->AccountManager; }
    static Game::AccountInfo& Info() { return *Account().AccountData->Info; }
    template <class T> static T* PanelOf() {
        Game::CanvasControl* canvas = Game::CanvasControl::Instance();
        return canvas ? dynamic_cast<T*>(canvas->FindPanel(T::Name)) : nullptr;
    }
    // The requests of the route the server has answered, oldest first.
    std::vector<nlohmann::json> Received(const std::string& route) const {
        std::vector<nlohmann::json> out;
        for (const auto& request : session.server.Journal())
            if (request.route == route) out.push_back(nlohmann::json::parse(request.data));
        return out;
    }
    // Sends a raw request and waits for its answer; true without an error.
    bool Send(const std::string& route, nlohmann::ordered_json data) {
        bool done = false;
        bool ok = false;
        Account().Request(route, std::move(data), [&](std::shared_ptr<Game::WWWError> error, auto) {
            ok = !error;
            done = true;
        });
        return StepUntilReal([&] { return done; }, 30) && ok;
    }
    // Steps for the given real seconds (replies that should not come, or the last one's handling, get the time).
    void StepFor(double seconds) {
        StepUntilReal([] { return false; }, seconds);
    }
    // The texts of the toasts on show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }

    // The game clock (device UTC plus the server's offset) reads `gameTime` now; the device's local clock keeps
    // its offset from UTC.
    void SetGameClock(eng::DateTime gameTime) {
        engine->manualClock()->SetUtcNow(gameTime.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    // The device's local clock reads `localTime` now; UTC, and so the game clock, is left as it is.
    void SetDeviceLocalTime(eng::DateTime localTime) {
        constexpr std::int64_t kTicksPerMinute = 60LL * 10'000'000LL;
        const eng::DateTime utc = engine->manualClock()->UtcNow();
        engine->manualClock()->SetLocalOffsetMinutes(static_cast<int>((localTime.ticks - utc.ticks) / kTicksPerMinute));
    }
    // Both clocks read the same wall time (a device in the server's time zone).
    void SetClocks(eng::DateTime time) {
        SetGameClock(time);
        SetDeviceLocalTime(time);
    }
    // A date and time of 2026 (an invalid one fails the test and reads as the epoch).
    static eng::DateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
        const auto time = eng::DateTime::FromYMDHMS(2026, month, day, hour, minute, second);
        EXPECT_TRUE(time.has_value());
        return time.value_or(eng::DateTime::UnixEpoch);
    }

    LocalServerSession session;
    bool loggedIn = false;
    // Its screens ask for managers of the logged-in model: one asking for a missing one fails the test.
    MissingManagerCheck missingManagers;
};

} // namespace gc_test
