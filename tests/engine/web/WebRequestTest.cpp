/*
 * Runs web requests against loopback servers, silent sockets, local files and a scripted hook, and
 * checks how they end. A request is built, sent and then driven by Step(), because completion is
 * delivered in a frame and not inside Send(). The server's handlers run on its own threads, so
 * what they record in the fixture is guarded by a mutex. A later fixture holds a reply back until
 * it is released, which lets its tests tell the end of a transfer from the frame that completes
 * it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LoopbackHttpServer.h"
#include "SilentListener.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/web/WebExchangeHook.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

using gc_test::SilentListener;

class WebRequestTest : public gc_test::EngineTest {
protected:
    // Steps frames in real time until the request is done; bounded.
    bool StepUntilDone(const std::shared_ptr<WebRequest>& request, double seconds = 10) {
        // The steady clock keeps the limit correct even if the system time is changed during the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!request->IsDone()) {
            // Looked at before each frame, so a request that never ends gives false and fails the
            // caller's assertion instead of hanging the run.
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // The transfer needs real time, not frames; without the pause the loop would burn
            // through frames at full speed while waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Guards the fields below: server threads write them while the test thread steps frames.
    // Derived fixtures that add shared state use the same mutex.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::string method;
    bool sawExpect = false;
};

TEST_F(WebRequestTest, PutSendsTheExactBytesAndCompletesInALaterFrame) {
    gc_test::LoopbackHttpServer server([this](httplib::Server& s) {
        s.Put("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            bodies.push_back(request.body);
            method = request.method;
            // A client may announce a body with an Expect header and hold it back until the server
            // agrees. The flag shows whether this one did.
            sawExpect = request.has_header("Expect");
            response.set_content("got " + std::to_string(request.body.size()), "text/plain");
        });
    });
    // The body mixes multi-byte UTF-8 with a NUL in the middle, so any step that treated it as a C
    // string would lose "tail". The NUL is added as a counted string because a literal would stop
    // there.
    const std::string body = std::string("{\"name\":\"\xE5\x8B\x87\xE8\x80\x85\"}") + std::string(1, '\0') + "tail";
    auto request = WebRequest::Put(server.Url("/echo"), body);
    bool called = false;
    request->OnCompleted([&] { called = true; });
    request->Send();
    // Send() only starts the exchange. The caller can rely on the request still being open when
    // Send() returns, however fast the server is.
    EXPECT_FALSE(request->IsDone());

    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_TRUE(called);
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "got " + std::to_string(body.size()));
    // The server is still alive at this point, so its record is read under the same lock the
    // handler takes.
    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], body);
    EXPECT_EQ(method, "PUT");
    EXPECT_FALSE(sawExpect);
}

// One status the server answers with, and whether the request must report it as an HTTP error.
struct StatusCase {
    int status;
    bool httpError;
};

class WebRequestStatusTest : public WebRequestTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WebRequestStatusTest, TellsAnHttpErrorStatusFromSuccessAndKeepsTheBodyReadable) {
    const int status = GetParam().status;
    // Both lambdas copy the status, since the inner one is kept by the server and runs later on
    // another thread.
    gc_test::LoopbackHttpServer server([status](httplib::Server& s) {
        s.Get("/status", [status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content("body of " + std::to_string(status), "text/plain");
        });
    });
    auto request = WebRequest::Get(server.Url("/status"))->Send();
    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_EQ(request->ResponseCode(), status);
    EXPECT_EQ(request->IsHttpError(), GetParam().httpError);
    EXPECT_EQ(request->Failed(), GetParam().httpError);
    // An error status is still an answer that arrived. For 404 the code is 404, IsHttpError() and
    // Failed() are true, IsNetworkError() is false, and the body can be read as usual.
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Text(), "body of " + std::to_string(status));
    EXPECT_EQ(request->Error().empty(), !GetParam().httpError);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WebRequestStatusTest,
                         ::testing::Values(StatusCase{200, false}, StatusCase{202, false}, StatusCase{404, true},
                                           StatusCase{500, true}));

TEST_F(WebRequestTest, ARefusedConnectionIsANetworkErrorWithoutStatus) {
    // The port number has to outlive the inner scope, whose end closes the socket it came from.
    int port = 0;
    {
        SilentListener closed; // bound, then closed: nothing listens there any more
        port = closed.Port();
    }
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x")->Send();
    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->IsHttpError());
    // With no answer there is no status to report, and the code stays 0. IsNetworkError() is what
    // tells this from an HTTP failure.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersFailsAsANetworkErrorAfterTheTimeOut) {
    SilentListener silent;
    auto request = WebRequest::Put("http://127.0.0.1:" + std::to_string(silent.Port()) + "/x", "{}");
    EXPECT_EQ(request->Timeout(), WebRequest::DefaultTimeoutSeconds);
    // Set before Send() and far below the 10 seconds that StepUntilDone allows, so running into
    // that bound means the limit did not fire.
    request->SetTimeout(0.3f);
    request->Send();
    ASSERT_TRUE(StepUntilDone(request, 10));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, AConnectionThatCannotBeMadeFailsAfterTheConnectTimeOutEvenWithoutAnExchangeLimit) {
    SilentListener full;
    // With the accept queue full, a new connection is left waiting, so the request never gets as
    // far as sending its body.
    full.FillAcceptQueue();
    auto request = WebRequest::Put("http://127.0.0.1:" + std::to_string(full.Port()) + "/x", "{}");
    // A limit of 0 switches the exchange timeout off, which leaves the connect timeout as the one
    // thing that can end this request.
    request->SetTimeout(0);
    request->SetConnectTimeout(0.3f);
    const auto start = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(StepUntilDone(request, 10));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->ResponseCode(), 0);
    // A loose ceiling: well above the 0.3 second limit to allow for a slow machine, yet below the
    // 10 seconds the stepping loop would tolerate.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(WebRequestTest, ACloneResendsTheIdenticalBytesOfAFailedRequest) {
    // Declared before the server so that it is destroyed after it, because the handler holds a
    // reference to it. It is atomic because the handler runs on a server thread.
    std::atomic<int> calls{0};
    gc_test::LoopbackHttpServer server([this, &calls](httplib::Server& s) {
        s.Put("/flaky", [this, &calls](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            bodies.push_back(request.body);
            // The comparison uses the value before the increment: the first call sees 0 and
            // answers 503, later ones answer 200. The text below reads the raised counter, so the
            // first reply says "attempt 1".
            response.status = calls++ == 0 ? 503 : 200;
            response.set_content("attempt " + std::to_string(calls.load()), "text/plain");
        });
    });
    auto first = WebRequest::Put(server.Url("/flaky"), "{\"data\":{\"Lang\":2},\"route\":\"A.B\"}");
    first->SetTimeout(5);
    first->SetConnectTimeout(2);
    first->Send();
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(first->IsHttpError());
    EXPECT_EQ(first->Text(), "attempt 1");

    // A clone takes over the address, the body and both limits, but not the sent state or the
    // result. It must be sent on its own, and the failed request stays as it was.
    auto again = first->Clone();
    EXPECT_FALSE(again->IsSent());
    EXPECT_EQ(again->Timeout(), 5.0f);
    EXPECT_EQ(again->ConnectTimeout(), 2.0f);
    again->Send();
    ASSERT_TRUE(StepUntilDone(again));
    EXPECT_FALSE(again->Failed());
    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 2u);
    // Compared with each other, since what matters for a retry is that the server cannot tell the
    // two bodies apart.
    EXPECT_EQ(bodies[0], bodies[1]);
}

class Fetcher : public Component {
public:
    std::string text;
    // Neither an HTTP status nor the 0 of a network failure, so a negative value can only mean
    // that the routine has not resumed yet.
    long status = -1;
    // The address is taken by value so that the coroutine frame owns it; a reference to the
    // caller's temporary would dangle after the first suspension.
    Routine Fetch(std::string url) {
        auto request = WebRequest::Get(std::move(url));
        // Yielding the sent request parks the routine until the request is done; the lines after
        // it can then read the result directly.
        co_yield request->Send();
        // Status and text are written in the same resume, so a loop that watches the status alone
        // may read the text as soon as it changes.
        status = request->ResponseCode();
        text = request->Text();
    }
};

TEST_F(WebRequestTest, ARoutineWaitsForTheRequestAndAnAddressWithoutSchemeIsPlainHttp) {
    gc_test::LoopbackHttpServer server([](httplib::Server& s) {
        s.Get("/table", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("A,B\n1,2\n", "text/plain");
        });
    });
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    // Address() is used here in place of Url() to pass an address without a scheme.
    fetcher->StartCoroutine(fetcher->Fetch(server.Address() + "/table"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fetcher->status < 0 && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher->status, 200);
    EXPECT_EQ(fetcher->text, "A,B\n1,2\n");
}

struct FileCase {
    const char* name;
    bool asUrl;
    bool exists;
};

class WebRequestFileTest : public WebRequestTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(WebRequestFileTest, ReadsAFileByPathOrFileAddressAsTheSameBytes) {
    // The process id in the folder name keeps test processes that run side by side from deleting
    // each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("web_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "assetbundle");
    const std::string path = (folder / "assetbundle" / "ip.txt").string();
    // A line break of two characters, a NUL and a byte that is not valid UTF-8: each would come
    // back changed or cut if the reader handled the file as text.
    const std::string bytes = std::string("{\"IP\":\"x\"}\r\n") + std::string(1, '\0') + "\xFF";
    // The missing case also removes the path, in case an earlier run with the same process id left
    // a file behind.
    if (GetParam().exists)
        std::ofstream(path, std::ios::binary) << bytes;
    else
        std::filesystem::remove(path);

    auto request = GetParam().asUrl ? WebRequest::Get("file://" + path) : WebRequest::ReadFile(path);
    request->Send();
    // A file read keeps the same rule as a network exchange: it is never done before a frame has
    // run.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntilDone(request));
    if (GetParam().exists) {
        EXPECT_FALSE(request->Failed());
        EXPECT_EQ(request->Text(), bytes);
        EXPECT_EQ(request->Bytes().size(), bytes.size());
    } else {
        // A file that cannot be read is reported through the same flag as a failed connection, so
        // callers need no separate check for local addresses.
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_TRUE(request->Text().empty());
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, WebRequestFileTest,
                         ::testing::Values(FileCase{"PlainPath", false, true}, FileCase{"FileAddress", true, true},
                                           FileCase{"Missing", false, false}),
                         [](const ::testing::TestParamInfo<FileCase>& param) { return std::string(param.param.name); });

TEST_F(WebRequestTest, AnAbortedRequestCompletesAsANetworkError) {
    SilentListener silent;
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(silent.Port()) + "/x")->Send();
    // One frame passes first, so that Abort() meets an exchange already under way.
    Step();
    request->Abort();
    // Abort() completes the request on the spot. No further frame is needed, and the system no
    // longer counts it as in flight.
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(engine->System<WebRequestSystem>().InFlight(), 0u);
}

} // namespace

namespace {

// A server whose one route answers only once the test lets it.
class WaitForTransfersTest : public WebRequestTest {
protected:
    WaitForTransfersTest()
        : server([this](httplib::Server& s) {
              s.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
                  std::unique_lock lock(mutex);
                  // Waiting on the flag and not on the bare signal means that a Release() made
                  // before the request arrives still counts. The wait gives up the mutex
                  // meanwhile, and the 20 seconds free the handler thread if nobody releases it.
                  released.wait_for(lock, std::chrono::seconds(20), [this] { return release; });
                  response.set_content("done", "text/plain");
              });
              s.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content("quick", "text/plain");
              });
          }) {}
    // Runs before the members are destroyed, so a handler still waiting is let go before the
    // server is torn down.
    ~WaitForTransfersTest() override { Release(); }

    void Release() {
        {
            // Changing the flag under the mutex stops a handler from testing it, missing the
            // signal and then going to sleep. Once set it stays set, so later requests to the held
            // route are answered at once.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }

    std::condition_variable released;
    bool release = false;
    // Must stay the last member: members die in reverse order, so the server goes first, while the
    // flag and the condition variable its handlers use still exist.
    gc_test::LoopbackHttpServer server;
};

TEST_F(WaitForTransfersTest, ReturnsOnceTheTransferHasFinishedAndTheNextFrameCompletesIt) {
    auto request = WebRequest::Get(server.Url("/held"));
    request->Send();
    Release();
    // Blocks until the network side has finished, but runs no callbacks and marks nothing as done;
    // that is left to the Step() below.
    engine->System<WebRequestSystem>().WaitForTransfers(20.0);
    EXPECT_FALSE(request->IsDone()) << "completions belong to the frame";
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "done");
}

TEST_F(WaitForTransfersTest, GivesUpAfterItsWallTimeWithTheTransferStillInFlight) {
    auto request = WebRequest::Get(server.Url("/held"));
    request->Send();
    auto& system = engine->System<WebRequestSystem>();
    // The reply is still held, so the limit of 0.05 seconds of real time runs out and the result
    // is false.
    EXPECT_FALSE(system.WaitForTransfers(0.05));
    // Giving up on the wait must not cancel anything: after another frame the request is still
    // open and still counted.
    Step();
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(system.InFlight(), 1u);
    Release();
    ASSERT_TRUE(StepUntilDone(request));
}

TEST_F(WaitForTransfersTest, WaitsForEveryTransferAndCompletesThemInTheOrderTheyWereStarted) {
    // The held reply finishes last on the network, yet completes first: it was asked for first.
    auto held = WebRequest::Get(server.Url("/held"));
    auto quick = WebRequest::Get(server.Url("/quick"));
    std::vector<std::string> order;
    held->OnCompleted([&] { order.push_back(held->Text()); });
    quick->OnCompleted([&] { order.push_back(quick->Text()); });
    held->Send();
    quick->Send();
    auto& system = engine->System<WebRequestSystem>();
    // The quick reply alone is not enough, since the wait covers every transfer that has been
    // started.
    EXPECT_FALSE(system.WaitForTransfers(0.2)) << "the held reply is still on its way";
    // The release has to come from another thread, because the test thread is blocked inside
    // WaitForTransfers() at that moment.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Release();
    });
    EXPECT_TRUE(system.WaitForTransfers(20.0));
    releaser.join();
    EXPECT_TRUE(order.empty()) << "completions belong to the frame";
    Step();
    // One frame delivers both completions, in the order of the Send() calls and not in the order
    // the replies came in.
    EXPECT_EQ(order, (std::vector<std::string>{"done", "quick"}));
}

// Answers what it is told to, at a frame of its choosing, and notes every exchange it sees completed.
class ScriptedExchanges final : public WebExchangeHook {
public:
    // While empty, requests go out to the network; once set, the same answer is given to every
    // request sent.
    std::optional<Answer> answer;
    std::vector<std::string> sent;
    std::vector<std::pair<std::int64_t, Outcome>> completed;

    // Asked at Send(), before any transfer starts. The address is noted whether or not an answer
    // is given.
    std::optional<Answer> OnSend(const WebRequest& request) override {
        sent.push_back(request.Url());
        return answer;
    }
    void OnComplete(const WebRequest&, const Outcome& outcome) override {
        // The frame number is stored with the outcome so that a test can check when the completion
        // happened as well as what it held.
        completed.emplace_back(Time::frameCount(), outcome);
    }
};

TEST_F(WaitForTransfersTest, AHookAnswersARequestAtTheFrameItNamesWithoutReachingTheNetwork) {
    auto hook = std::make_shared<ScriptedExchanges>();
    auto& system = engine->System<WebRequestSystem>();
    system.SetHook(hook);
    // Read before Send(), because the answer names an absolute frame and not a delay.
    const std::int64_t sentIn = engine->time().frameCount;
    hook->answer = WebExchangeHook::Answer{{201, false, "", "from the record"}, sentIn + 3};
    // Nothing listens there: only an answer from the hook can complete it with a body.
    auto request = WebRequest::Put("http://127.0.0.1:1/nowhere", "body");
    request->Send();
    EXPECT_TRUE(system.WaitForTransfers(0)) << "an answered request is no transfer";
    // Waiting ignores the answered request, yet it counts as in flight until its frame comes.
    EXPECT_EQ(system.InFlight(), 1u);
    // If the request was sent in frame 10, the answer is due in frame 13: two steps reach 12 and
    // leave it open, and the third completes it.
    Step(2);
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->ResponseCode(), 201);
    EXPECT_EQ(request->Text(), "from the record");
    EXPECT_EQ(hook->sent, (std::vector<std::string>{"http://127.0.0.1:1/nowhere"}));
    ASSERT_EQ(hook->completed.size(), 1u);
    EXPECT_EQ(hook->completed[0].first, sentIn + 3);
    EXPECT_EQ(system.InFlight(), 0u);
}

TEST_F(WaitForTransfersTest, AHookThatAnswersNothingSeesEachTransferredExchangeComplete) {
    auto hook = std::make_shared<ScriptedExchanges>();
    engine->System<WebRequestSystem>().SetHook(hook);
    auto request = WebRequest::Get(server.Url("/quick"));
    request->Send();
    ASSERT_TRUE(StepUntilDone(request));
    // Exactly one notice per exchange, and it carries the server's real status and body, just as a
    // scripted answer would.
    ASSERT_EQ(hook->completed.size(), 1u);
    EXPECT_EQ(hook->completed[0].second.code, 200);
    EXPECT_FALSE(hook->completed[0].second.networkError);
    EXPECT_EQ(hook->completed[0].second.body, "quick");
}

} // namespace
