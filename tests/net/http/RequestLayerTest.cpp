/*
 * Tests the path of a request from HttpManager through WWWManager to a loopback server and back:
 * the envelope sent, the sorting of replies, the stored session and UTC text, resending,
 * connection limits and what is logged. Send starts a request and steps frames until its reply has
 * been handled, while the server's handler records bodies and reads its configured answer on
 * another thread under a mutex. WWWManager's session is static, so tests that depend on it set it
 * first. Error handlers are installed on the transport before sending, because they decide whether
 * the caller is called back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/web/LoopbackHttpServer.h"
#include "engine/web/SilentListener.h"
#include "engine/web/WebRequestSystem.h"
#include "net/http/HttpManager.h"
#include "net/http/NetworkSetting.h"
#include "net/http/RequestLanguage.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeClientLinks.h"
#include "support/client/FakeSettings.h"

using nlohmann::ordered_json;

namespace request_layer_test {

// Targets for the mapping test: a nested object held by pointer beside a plain number. The member
// names match the reply's keys after expansion, not the short keys the server sends.
struct Purse {
    int Money = 0;
};
ENG_RECORD(Purse, ENG_FIELD(Money))

struct Wallet {
    std::shared_ptr<Purse> Info;
    int Count = 0;
};
ENG_RECORD(Wallet, ENG_FIELD(Info), ENG_FIELD(Count))

} // namespace request_layer_test

namespace {

using Game::HttpManager;
using Game::WWWError;
using Game::WWWManager;

// A game-server stand-in on loopback: records each body and answers with the configured status and text.
class RequestLayerTest : public gc_test::EngineTest {
protected:
    RequestLayerTest()
        : server([this](httplib::Server& s) {
              s.Put("/Router/RouterHandler.ashx", [this](const httplib::Request& request, httplib::Response& response) {
                  std::chrono::milliseconds wait{0};
                  {
                      std::lock_guard lock(mutex);
                      // The body is recorded before the answer is given, so Bodies() grows while
                      // the client is still waiting.
                      bodies.push_back(request.body);
                      wait = delay;
                  }
                  // The wait happens without the lock; otherwise Bodies() and Answer() on the
                  // test's thread would block for as long as the server is slow.
                  std::this_thread::sleep_for(wait);
                  std::lock_guard lock(mutex);
                  // Status and text are read after the wait, so the reply is the one configured
                  // when the server answers, not when the request came in.
                  response.status = status;
                  response.set_content(reply, "text/plain");
              });
          }) {
        auto setting = std::make_shared<Game::NetworkSetting>();
        // Given without a scheme; the transport then uses plain HTTP and adds the router path.
        setting->IP = server.Address();
        gc_test::UseSetting<Game::NetworkSetting>(setting);
    }

    void Answer(int newStatus, std::string text) {
        // Both values change under one lock, so the handler cannot combine a new status with an
        // old text.
        std::lock_guard lock(mutex);
        status = newStatus;
        reply = std::move(text);
    }
    std::vector<std::string> Bodies() {
        // Returns a copy made under the lock, so the caller can go through it while the server's
        // thread adds more.
        std::lock_guard lock(mutex);
        return bodies;
    }
    // Sends one request and waits until the server has answered it and a few frames have run.
    void Send(const std::string& route, ordered_json data) {
        // The count before sending makes the wait below look for this request's body and not an
        // earlier one.
        const std::size_t before = Bodies().size();
        manager.Request(route, std::move(data), [this](std::shared_ptr<WWWError> e, std::shared_ptr<ordered_json> r) {
            ++calls;
            error = std::move(e);
            result = std::move(r);
        });
        // Seeing the body first proves that the request has left. Only then does a count of zero
        // in flight mean that it has come back.
        ASSERT_TRUE(StepUntilReal([&] { return Bodies().size() > before; }));
        // The reply completes at a later frame start, and a failure reaches its handler a frame after that.
        ASSERT_TRUE(StepUntilReal([&] { return engine->System<eng::WebRequestSystem>().InFlight() == 0; }));
        Step(3);
    }
    // Parses into ordered_json, so a dump shows the members in the order they were sent. An index
    // with no such body throws instead of giving an empty value.
    ordered_json SentData(std::size_t index = 0) { return ordered_json::parse(Bodies().at(index))["data"]; }

    gc_test::FreshClientServices fresh;
    std::mutex mutex;
    std::vector<std::string> bodies;
    int status = 200;
    std::string reply = "{}";
    // How long the server takes before it answers.
    std::chrono::milliseconds delay{0};
    // The handler uses the mutex, the bodies and the configured answer, so the server is declared
    // after them and is destroyed before they are.
    gc_test::LoopbackHttpServer server;

    HttpManager manager;
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<ordered_json> result;
};

TEST_F(RequestLayerTest, BeforeLoginTheEnvelopeHoldsOnlyTheLanguageAndTheRoute) {
    WWWManager::Session = "left-over-session"; // not sent: the data holds no "AID"
    struct Language7 final : Game::RequestLanguage {
        int LanguageNumber() const override { return 7; }
    };
    // Registered before sending because the number goes into the envelope: 7 from this service
    // appears as "Lang":7, whereas tests that register none send 2.
    fresh.clientServices.Set<Game::RequestLanguage>(std::make_shared<Language7>());
    Send("AccountHandler.LoginBulletin", ordered_json::object());
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(Bodies()[0], R"({"data":{"Lang":7},"route":"AccountHandler.LoginBulletin"})");
}

TEST_F(RequestLayerTest, AfterLoginTheAccountMembersFollowTheCallersAndACallersAIDIsOverwrittenInPlace) {
    manager.CommandParameter()["AID"] = "100002";
    manager.CommandParameter()["DBID"] = "1";
    WWWManager::Session = "s-1";
    // The caller's "AID" sits in the middle on purpose: its value has to change while its place
    // between "ItemID" and "Count" stays.
    Send("ItemHandler.Use", ordered_json{{"ItemID", "5"}, {"AID", "mine"}, {"Count", 2}});
    Send("ItemHandler.List", ordered_json::object());
    ASSERT_EQ(Bodies().size(), 2u);
    EXPECT_EQ(SentData(0).dump(), R"({"ItemID":"5","AID":"100002","Count":2,"DBID":"1","Lang":2,"SessionID":"s-1"})");
    // With no members from the caller, the account's members come first, then the language, then
    // the session.
    EXPECT_EQ(SentData(1).dump(), R"({"AID":"100002","DBID":"1","Lang":2,"SessionID":"s-1"})");
    // This transport writes the data before the route, and the order matters to whoever compares
    // whole bodies.
    EXPECT_EQ(ordered_json::parse(Bodies()[1]).begin().key(), "data");
}

// One reply form and what the caller and the global handlers see of it.
struct LayerReplyCase {
    const char* name;
    int status;
    const char* text;
    bool callsBack;
    const char* errorId; // null: the callback gets a reply
    const char* errorMessage;
    const char* handler; // the global handler that must run, or ""
    // For the shutdown handler this is the reply's message, for the lock handler the error's id;
    // the session handler is given nothing, so it stays empty.
    const char* handlerArg;
};

class ReplyFormTest : public RequestLayerTest, public ::testing::WithParamInterface<LayerReplyCase> {};

TEST_P(ReplyFormTest, SortsTheReplyAsTheProtocolSays) {
    const LayerReplyCase& c = GetParam();
    std::string handler, handlerArg;
    WWWManager* transport = WWWManager::Instance();
    ASSERT_NE(transport, nullptr);
    // Each handler leaves its own name, so one comparison shows both that the right one ran and,
    // in the other rows, that none did.
    transport->ServerShutdownCallback = [&](const std::string& message) { handler = "shutdown", handlerArg = message; };
    // Account locks and account removals arrive at this one handler and are told apart by the id,
    // so the id is what is recorded.
    transport->LockAccountCallback = [&](std::shared_ptr<WWWError> e) { handler = "lock", handlerArg = e->ID; };
    gc_test::UseSessionErrorHandler([&] { handler = "session"; });
    Answer(c.status, c.text);

    Send("StageHandler.EndGame", ordered_json::object());

    EXPECT_EQ(calls, c.callsBack ? 1 : 0);
    EXPECT_EQ(handler, c.handler);
    EXPECT_EQ(handlerArg, c.handlerArg);
    // A reply taken by a global handler leaves no error or result to look at.
    if (!c.callsBack) return;
    if (c.errorId) {
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ(error->ID, c.errorId);
        // The HTTP failure row sets no message, since it fixes only the id.
        if (c.errorMessage) {
            EXPECT_EQ(error->Message, c.errorMessage);
        }
    } else {
        EXPECT_EQ(error, nullptr);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->is_object());
    }
}

// An error text splits into id and message when it has a single underscore: "NoAccount_x" gives
// "NoAccount" and "x". "SomeError_part_two" has two, so it becomes E0001 with the whole text as
// its message. The same happens to JSON that is not an object, such as [1,2] or 42.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyFormTest,
    ::testing::Values(
        LayerReplyCase{"JsonObject", 200, R"({"Utc":"2024/5/1 8:0:0","Money":5})", true, nullptr, nullptr, "", ""},
        LayerReplyCase{"ServerShutdown", 200, "ServerShutdownError_maintenance", false, nullptr, nullptr, "shutdown",
                       "maintenance"},
        LayerReplyCase{"TwoUnderscores", 200, "SomeError_part_two", true, "E0001", "SomeError_part_two", "", ""},
        LayerReplyCase{"IdAndMessage", 200, "NoAccount_x", true, "NoAccount", "x", "", ""},
        LayerReplyCase{"JsonArray", 200, "[1,2]", true, "E0001", "[1,2]", "", ""},
        LayerReplyCase{"BareNumber", 200, "42", true, "E0001", "42", "", ""},
        LayerReplyCase{"LockedAccount", 200, "LockAccountError_cheating", false, nullptr, nullptr, "lock",
                       "LockAccountError"},
        LayerReplyCase{"AccountRemoval", 200, "RemoveAccountError _100002", false, nullptr, nullptr, "lock",
                       "RemoveAccountError "},
        LayerReplyCase{"SessionError", 200, "SessionError_expired", false, nullptr, nullptr, "session", ""},
        // A transport failure without a resend handler: the caller gets E0001, never the body as an error text.
        LayerReplyCase{"Http500", 500, "NoAccount_x", true, "E0001", nullptr, "", ""}),
    [](const ::testing::TestParamInfo<LayerReplyCase>& param) { return std::string(param.param.name); });

TEST_F(RequestLayerTest, AJsonObjectReplyStoresItsUtcText) {
    Answer(200, R"({"Utc":"2024/5/1 8:0:0"})");
    Send("A.B", ordered_json::object());
    // The time is kept as the text the server sent; nothing pads or converts "2024/5/1 8:0:0".
    EXPECT_EQ(WWWManager::ServerUtcTimestamp, "2024/5/1 8:0:0");
}

struct SessionCase {
    const char* reply;
    const char* storedAfter;
};

class SessionReplyTest : public RequestLayerTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionReplyTest, StoresTheReplysSessionOnlyWhenItAlsoCarriesTheAccountId) {
    // Starting from a known value makes a session that was wrongly stored or wrongly cleared
    // visible in the same comparison.
    WWWManager::Session = "old";
    Answer(200, GetParam().reply);
    Send("AccountHandler.Login", ordered_json::object());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WWWManager::Session, GetParam().storedAfter);
}

// Only the row with both members replaces "old". A session without the account id is ignored, and
// an account id alone does not clear the stored session.
INSTANTIATE_TEST_SUITE_P(Sessions, SessionReplyTest,
                         ::testing::Values(SessionCase{R"({"SessionID":"new","AID":"7"})", "new"},
                                           SessionCase{R"({"SessionID":"new"})", "old"},
                                           SessionCase{R"({"AID":"7"})", "old"}));

TEST_F(RequestLayerTest, ReplyShortKeysAreExpandedToFieldNamesBeforeTheCallback) {
    // Each line maps a full name to its short key. Expansion also reaches into nested objects, so
    // {"in":{"mo":5}} becomes {"Info":{"Money":5}}, and a key without an entry, like "Other", is
    // left as it is.
    Game::JsonSerializer::ReadMatchString("Money,mo\nInfo,in\n");
    Answer(200, R"({"in":{"mo":5},"Other":1})");
    Send("A.B", ordered_json::object());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dump(), R"({"Info":{"Money":5},"Other":1})");
}

TEST_F(RequestLayerTest, ACallerTakingTheParsedReplyMapsWhatACallerTakingTheDocumentReads) {
    Game::JsonSerializer::ReadMatchString("Money,mo\nInfo,in\n");
    // "Count" is repeated on purpose: both ways of reading the reply must settle on the same
    // value.
    Answer(200, R"({"in":{"mo":5},"Count":1,"Count":2})");
    std::shared_ptr<Game::JsonReply> parsed;
    // The callback's parameter type selects the parsed reply here, while Send asks for the
    // document. That is why this request is written out and waited for through `parsed`.
    manager.Request("A.B", ordered_json::object(),
                    [&](std::shared_ptr<WWWError>, std::shared_ptr<Game::JsonReply> r) { parsed = std::move(r); });
    ASSERT_TRUE(StepUntilReal([&] { return parsed != nullptr; }));
    Send("A.B", ordered_json::object());
    ASSERT_NE(result, nullptr);

    const auto fromReply = Game::JsonSerializer::Deserialize<request_layer_test::Wallet>(*parsed);
    const auto fromDocument = Game::JsonSerializer::Deserialize<request_layer_test::Wallet>(*result);
    ASSERT_TRUE(fromReply && fromReply->Info && fromDocument && fromDocument->Info);
    EXPECT_EQ(fromReply->Info->Money, 5);
    EXPECT_EQ(fromReply->Info->Money, fromDocument->Info->Money);
    EXPECT_EQ(fromReply->Count, 2); // a repeated member: its last value
    EXPECT_EQ(fromReply->Count, fromDocument->Count);
    // Beyond the mapped fields, the document made from the parsed reply has to equal the one the
    // other caller received.
    EXPECT_EQ(parsed->Document(), *result);
}

TEST_F(RequestLayerTest, AnHttpErrorGoesToTheErrorHandlerWhichCanResendTheExactBytes) {
    WWWManager* transport = WWWManager::Instance();
    ASSERT_NE(transport, nullptr);
    std::string failedUrl, failedBody;
    Game::WWWCallback pending;
    transport->ErrorCallback = [&](const std::string& url, const std::string& body, const WWWManager::Headers&,
                                   const Game::WWWCallback& callback) {
        // URL, body and callback are copied because the handler gets them by reference and the
        // resend happens long after it has returned.
        failedUrl = url;
        failedBody = body;
        pending = callback;
    };
    manager.CommandParameter()["AID"] = "9";
    WWWManager::Session = "s-9";
    Answer(500, "Internal error");
    Send("ItemHandler.Use", ordered_json{{"ItemID", "5"}});
    // With a handler installed the failure is the handler's to deal with and the caller hears
    // nothing yet. Without one, the caller would get E0001 at once.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(pending);
    EXPECT_EQ(failedUrl, server.Address() + "/Router/RouterHandler.ashx"); // no scheme: plain HTTP
    EXPECT_EQ(failedBody, Bodies().at(0));

    // The session changes before the resend; the resent bytes are still those of the first attempt.
    WWWManager::Session = "s-10";
    Answer(200, R"({"Done":1})");
    // Goes straight to the transport with the finished bytes. Sending through the manager would
    // build a new envelope, which would carry the session "s-10".
    transport->BeginRequest(failedUrl, failedBody, {}, pending);
    ASSERT_TRUE(StepUntilReal([&] { return calls > 0; }));
    ASSERT_EQ(Bodies().size(), 2u);
    EXPECT_EQ(Bodies()[1], Bodies()[0]);
    EXPECT_EQ(error, nullptr);
    ASSERT_NE(result, nullptr);
    // The original caller receives the resent request's reply through the callback that the
    // handler kept.
    EXPECT_EQ((*result)["Done"], 1);
}

TEST_F(RequestLayerTest, AReplySlowerThanTheConnectionLimitArrivesOnceAndTheServerRunsTheRequestOnce) {
    WWWManager* transport = WWWManager::Instance();
    ASSERT_NE(transport, nullptr);
    // The only limit of the layer is on reaching the server; the reply itself takes many times as long.
    transport->ConnectTimeout = 0.2f;
    int resends = 0;
    transport->ErrorCallback = [&](const std::string& url, const std::string& body, const WWWManager::Headers& headers,
                                   const Game::WWWCallback& callback) {
        // If the slow reply were taken for a failure, this would send the purchase again and the
        // server would see two bodies.
        ++resends; // the resend handling of a failed transport
        transport->BeginRequest(url, body, headers, callback);
    };
    {
        // The handler reads the delay on the server's thread, so it is changed under the same
        // mutex.
        std::lock_guard lock(mutex);
        delay = std::chrono::milliseconds(1500);
    }
    Answer(200, R"({"Bought":1})");
    manager.Request("StoreHandler.Buy", ordered_json{{"ProductID", "7"}},
                    [&](std::shared_ptr<WWWError> e, std::shared_ptr<ordered_json> r) {
                        ++calls;
                        error = std::move(e);
                        result = std::move(r);
                    });
    ASSERT_TRUE(StepUntilReal([&] { return calls > 0; }, 20));
    StepUntilReal([] { return false; }, 0.3); // a late duplicate would show up here
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ((*result)["Bought"], 1);
    EXPECT_EQ(resends, 0);
    EXPECT_EQ(Bodies().size(), 1u);
}

// A server that cannot be reached at all: nothing listens, or the connection is never completed.
struct UnreachableCase {
    const char* name;
    bool nothingListens;
};

class UnreachableServerTest : public RequestLayerTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableServerTest, AConnectionThatCannotBeMadeIsATransportFailure) {
    // Built inside the optional so that one row can close it early with reset(), while the other
    // keeps it open until the test ends.
    std::optional<gc_test::SilentListener> listener(std::in_place);
    // Read before the listener may be closed, since afterwards there is nothing left to ask for
    // the port.
    const int port = listener->Port();
    if (GetParam().nothingListens)
        listener.reset(); // bound, then closed: nothing listens there any more
    else
        listener->FillAcceptQueue();
    WWWManager* transport = WWWManager::Instance();
    ASSERT_NE(transport, nullptr);
    transport->ConnectTimeout = 0.3f;
    bool handed = false;
    transport->ErrorCallback = [&](const std::string&, const std::string&, const WWWManager::Headers&,
                                   const Game::WWWCallback&) { handed = true; };
    // Set on the transport itself, so the request goes to this port and not to the fixture's
    // server.
    transport->m_IP = "127.0.0.1:" + std::to_string(port);
    manager.Request("A.B", ordered_json::object(), [&](auto, auto) { ++calls; });
    EXPECT_TRUE(StepUntilReal([&] { return handed; }, 10));
    // The handler only notes the failure and does not resend or pass it on, so the caller must not
    // have been called.
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, UnreachableServerTest,
                         ::testing::Values(UnreachableCase{"NothingListens", true},
                                           UnreachableCase{"TheConnectionIsNeverCompleted", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RequestLayerTest, ALoggedRequestBodyNeverShowsTheSessionTokenOrDeviceId) {
    // Makes "tk" a short key for "Token", so a secret sent under its short name must be hidden
    // like one sent under the full name.
    Game::JsonSerializer::ReadMatchString("Token,tk\n");
    manager.CommandParameter()["AID"] = "9";
    WWWManager::Session = "secret-session-1";
    // Opened before sending, so it catches what is logged while the request goes out and its reply
    // is handled.
    eng::log::Capture capture;
    Send("AccountHandler.LoginLog",
         ordered_json{{"DeviceID", "device-77"}, {"tk", "token-short"}, {"Inner", {{"Token", "token-deep"}}}});
    ASSERT_EQ(Bodies().size(), 1u);
    ASSERT_NE(Bodies()[0].find("secret-session-1"), std::string::npos); // it is sent, only not logged
    bool loggedTheBody = false;
    for (const auto& entry : capture.Entries()) {
        for (const char* secret : {"secret-session-1", "device-77", "token-short", "token-deep"})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        // The searches above would also pass if nothing had been logged. An entry holding both the
        // route and a mask shows that the body was written and masked.
        if (entry.message.find("AccountHandler.LoginLog") != std::string::npos &&
            entry.message.find("***") != std::string::npos)
            loggedTheBody = true;
    }
    EXPECT_TRUE(loggedTheBody);
}

TEST_F(RequestLayerTest, EveryLoggedBodyMasksEachKeyThatCarriesASecret) {
    eng::log::Capture capture;
    Send("AccountHandler.DeviceInfo",
         ordered_json{{"AID", "9"},
                      {"Info", {{"deviceUniqueIdentifier", "udid-secret"}, {"deviceModel", "Pixel"}}},
                      {"password", "pw-secret"},
                      {"access_token", "at-secret"},
                      {"refresh_token", "rt-secret"},
                      {"client_secret", "cs-secret"}});
    bool loggedTheBody = false;
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("-secret"), std::string::npos) << entry.message;
        // The device model stands beside a masked member. Finding it shows that the body was
        // logged and that masking left its neighbour readable.
        if (entry.message.find("Pixel") != std::string::npos) loggedTheBody = true;
    }
    EXPECT_TRUE(loggedTheBody);
}

struct HostileReplyCase {
    const char* name;
    int status; // 500: a transport failure ("WWW Error"); 200: a reply that is not JSON (an error text)
};

class HostileReplyTest : public RequestLayerTest, public ::testing::WithParamInterface<HostileReplyCase> {};

TEST_P(HostileReplyTest, IsLoggedEscapedCutAndMasked) {
    // Line breaks and terminal escape codes that would forge a line of the client's own, a session id, and
    // 100 KB more: each logged line shows at most 512 bytes of it, escaped, with the session masked.
    const std::string forged = "E0009_boom\n[info] reached \"ready\"\r\x1b[2K\x1b[31mred\x07 SessionID=s-hostile; ";
    WWWManager* transport = WWWManager::Instance();
    ASSERT_NE(transport, nullptr);
    // Does nothing, so a failed status ends here: no resend and no callback that could add
    // entries.
    transport->ErrorCallback = [](const std::string&, const std::string&, const WWWManager::Headers&,
                                  const Game::WWWCallback&) {};
    Answer(GetParam().status, forged + std::string(100000, 'x'));
    eng::log::Capture capture;
    Send("ItemHandler.Use", ordered_json{{"ItemID", "5"}});

    int showingTheReply = 0;
    for (const auto& entry : capture.Entries()) {
        // None of the raw control characters may be left in any entry, whether or not it shows the
        // reply.
        for (char control : {'\n', '\r', '\x1b', '\x07'})
            EXPECT_EQ(entry.message.find(control), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("s-hostile"), std::string::npos) << entry.message;
        // Other entries written during the request say nothing about how the reply is shown, so
        // only those with its text go on to the checks below.
        if (entry.message.find("boom") == std::string::npos) continue;
        ++showingTheReply;
        // The search starts after the underscore, where an error text is split into id and
        // message, so it does not depend on both being logged together. Quotes stay as they are,
        // while "\\n", "\\r" and "\\x1b" appear as written-out escapes.
        EXPECT_NE(entry.message.find("boom\\n[info] reached \"ready\"\\r\\x1b[2K"), std::string::npos) << entry.message;
        // The reply is a little longer than 100000 bytes, so the noted length begins with 100 and
        // the exact number need not be fixed here.
        EXPECT_NE(entry.message.find("(100"), std::string::npos) << entry.message; // the whole length is noted
        // Leaves room for the 512 bytes shown, the note of the length and the entry's own words,
        // but not for an uncut reply.
        EXPECT_LT(entry.message.size(), 800u);
    }
    // Without this, the loop would pass even if no entry showed the reply. More than one entry may
    // show it.
    EXPECT_GE(showingTheReply, 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileReplyTest,
                         ::testing::Values(HostileReplyCase{"FailedStatus", 500}, HostileReplyCase{"NotJson", 200}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
