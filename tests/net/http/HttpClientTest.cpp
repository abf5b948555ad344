/*
 * Tests HttpClient against a loopback server: ranged downloads through a sink, Head, Post, and the
 * game request call with its session, cookies and error shapes. The calls block, so a callback has
 * run and its results can be checked as soon as the call returns. The server's handlers run on
 * another thread and record what they receive under a mutex, which the tests take before reading
 * it. The last test puts the client into an HttpManager, which then also completes its requests
 * before returning.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>

#include "engine/web/LoopbackHttpServer.h"
#include "engine/web/SilentListener.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"
#include "support/client/ClientTest.h"

using nlohmann::ordered_json;

namespace {

using Game::HttpClient;
using Game::WWWError;

// Fills the file with a pattern that repeats only every 251 bytes (7, 38, 69, ...), so a block
// taken from a wrong offset differs from the expected one unless the offset is wrong by a multiple
// of 251.
std::string FileBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + 7) % 251);
    return bytes;
}

// A patch-server and game-server stand-in on loopback.
class HttpClientTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    HttpClientTest()
        : file(FileBytes(200000)), server([this](httplib::Server& s) {
              // httplib answers HEAD requests through the Get handlers too, so this route and the
              // next one also serve the Head test.
              s.Get("/file.zip", [this](const httplib::Request&, httplib::Response& response) {
                  response.set_content(file, "application/zip"); // ranges are answered with 206
              });
              s.Get("/unsized", [](const httplib::Request&, httplib::Response& response) {
                  // A chunked answer carries no Content-Length header, which is what makes Head
                  // report -1 for this route.
                  response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                      sink.write("abc", 3);
                      sink.done();
                      return true;
                  });
              });
              s.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
                  std::lock_guard lock(mutex);
                  seenType = request.get_header_value("Content-Type");
                  seenBody = request.body;
                  response.status = 201;
                  response.set_content("made", "text/plain");
              });
              s.Post("/Router/RouterHandler.ashx",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(mutex);
                         seenBodies.push_back(request.body);
                         seenCookie = request.get_header_value("Cookie");
                         // The cookie is set on every game reply, so the second request of a
                         // client that keeps cookies must bring it back.
                         response.set_header("Set-Cookie", "visit=1; Path=/");
                         response.status = status;
                         response.set_content(reply, "text/plain");
                     });
          }) {}

    // The file and the recorded values stand before `server`, because its handlers refer to them
    // from the moment it starts until it is destroyed.
    std::string file;
    std::mutex mutex;
    std::string seenType, seenBody, seenCookie;
    std::vector<std::string> seenBodies;
    int status = 200;
    std::string reply = "{}";
    gc_test::LoopbackHttpServer server;
};

struct RangeCase {
    // A negative start asks for no range and gets the whole file with status 200. Zero is already
    // a range, so the same bytes come back with 206.
    std::int64_t from;
    long status;
};

class RangedGetTest : public HttpClientTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangedGetTest, ReadsTheBodyInFixedBlocksAndShowsPartialContent) {
    HttpClient client(server.Address());
    std::vector<std::size_t> blocks;
    std::string received;
    auto response = client.Get(server.Url("/file.zip"), GetParam().from, [&](const char* data, std::size_t size) {
        blocks.push_back(size);
        received.append(data, size);
        return true;
    });
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, GetParam().status);
    // Start -1 stands for the whole file, so it is compared from offset 0. For 199999 just the
    // last of the 200000 bytes remains.
    const std::size_t from = GetParam().from < 0 ? 0 : static_cast<std::size_t>(GetParam().from);
    EXPECT_EQ(received, file.substr(from));
    // With a sink given, the data goes to the sink alone and the response keeps no copy.
    EXPECT_TRUE(response.body.empty());
    ASSERT_FALSE(blocks.empty());
    // Every block but the last must be full. Writing `i + 1 < size` rather than `i < size - 1`
    // also avoids unsigned wrap-around for an empty list.
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        EXPECT_EQ(blocks[i], HttpClient::BlockSize);
    EXPECT_LE(blocks.back(), HttpClient::BlockSize);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangedGetTest,
                         ::testing::Values(RangeCase{-1, 200}, RangeCase{0, 206}, RangeCase{100000, 206},
                                           RangeCase{199999, 206}));

TEST_F(HttpClientTest, ASinkThatStopsEndsTheTransferAfterThatBlock) {
    HttpClient client(server.Address());
    std::size_t received = 0;
    auto response = client.Get(server.Url("/file.zip"), 0, [&](const char*, std::size_t size) {
        received += size;
        // Refusing the very first block must end the transfer, so exactly one block is counted
        // although the file holds more.
        return false;
    });
    // A stop by the sink has its own flag, and the response does not count as a success even
    // though the server reported no error.
    EXPECT_TRUE(response.stopped);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(received, HttpClient::BlockSize);
}

TEST_F(HttpClientTest, HeadGivesTheContentLengthOrMinusOneWithoutIt) {
    HttpClient client(server.Address());
    auto sized = client.Head(server.Url("/file.zip"));
    EXPECT_EQ(sized.status, 200);
    EXPECT_EQ(sized.contentLength, static_cast<std::int64_t>(file.size()));
    auto unsized = client.Head(server.Url("/unsized"));
    EXPECT_EQ(unsized.contentLength, -1);
    auto missing = client.Head(server.Url("/nothing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.IsHttpError());
}

TEST_F(HttpClientTest, PostSendsTheBodyWithItsContentType) {
    HttpClient client(server.Address());
    // The body is already form-encoded and has to arrive byte for byte: "%20" is neither decoded
    // nor encoded a second time.
    auto response =
        client.Post(server.Url("/form"), "grant_type=password&user=a%20b", "application/x-www-form-urlencoded");
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "made");
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seenBody, "grant_type=password&user=a%20b");
}

TEST_F(HttpClientTest, KeepsItsSessionAndCookiesForTheNextRequest) {
    HttpClient client(server.Address());
    // This client takes over a session from a reply without an "AID"; WWWManager, by contrast,
    // stores one only when the account id comes with it.
    reply = R"({"SessionID":"plain-1"})";
    std::shared_ptr<ordered_json> first;
    client.request("AccountHandler.Login", [&](auto, std::shared_ptr<ordered_json> r) { first = std::move(r); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(client.Session, "plain-1");
    EXPECT_FALSE(client.Cookies().empty());

    reply = "{}";
    client.request("ItemHandler.List", ordered_json{{"A", 1}}, [](auto, auto) {});
    // The handler wrote these values on the server's thread, so they are read under its mutex.
    std::lock_guard lock(mutex);
    ASSERT_EQ(seenBodies.size(), 2u);
    // The first body holds no session because none was known yet. In the second, the session
    // follows the caller's own members.
    EXPECT_EQ(seenBodies[0], R"({"route":"AccountHandler.Login","data":{}})");
    EXPECT_EQ(seenBodies[1], R"({"route":"ItemHandler.List","data":{"A":1,"SessionID":"plain-1"}})");
    // Only the name and value go back to the server; "Path" is an attribute for the client.
    EXPECT_EQ(seenCookie, "visit=1");
}

struct ClientErrorCase {
    const char* name;
    int status;
    const char* text;
    bool success;
    // Null in the rows that succeed, where the test returns before it reads the id.
    const char* id;
    const char* message; // null: any non-empty message
};

class ClientErrorTest : public HttpClientTest, public ::testing::WithParamInterface<ClientErrorCase> {};

TEST_P(ClientErrorTest, CallsBackOnceWithTheErrorShapeOfTheFailure) {
    const ClientErrorCase& c = GetParam();
    status = c.status;
    reply = c.text;
    HttpClient client(server.Address());
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<ordered_json> result;
    client.request("A.B", [&](std::shared_ptr<WWWError> e, std::shared_ptr<ordered_json> r) {
        ++calls;
        error = std::move(e);
        result = std::move(r);
    });
    // The count is checked straight after the call, which covers both a missing callback and a
    // repeated one.
    ASSERT_EQ(calls, 1);
    if (c.success) {
        EXPECT_EQ(error, nullptr);
        ASSERT_NE(result, nullptr);
        return;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(error->ID, c.id);
    if (c.message) {
        EXPECT_EQ(error->Message, c.message);
    } else {
        EXPECT_FALSE(error->Message.empty());
    }
}

// A body of `null` is valid JSON and still gives a non-null result pointer. An array parses as
// well but is refused with E0001, like text that does not parse. An HTTP failure has an empty id
// and the body as its message.
INSTANTIATE_TEST_SUITE_P(Errors, ClientErrorTest,
                         ::testing::Values(ClientErrorCase{"Object", 200, R"({"A":1})", true, nullptr, nullptr},
                                           ClientErrorCase{"Null", 200, "null", true, nullptr, nullptr},
                                           // Error texts are not split here: the parser's message reaches the caller.
                                           ClientErrorCase{"ErrorText", 200, "NoAccount_x", false, "E0001", nullptr},
                                           ClientErrorCase{"Array", 200, "[1]", false, "E0001", nullptr},
                                           ClientErrorCase{"Http500", 500, "server broke", false, "", "server broke"}),
                         [](const ::testing::TestParamInfo<ClientErrorCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(HttpClientConnection, ARefusedConnectionGivesAnEmptyIdAndTheFailureText) {
    int port = 0;
    {
        gc_test::SilentListener closed;
        port = closed.Port();
    }
    HttpClient client("127.0.0.1:" + std::to_string(port));
    std::shared_ptr<WWWError> error;
    client.request("A.B", [&](std::shared_ptr<WWWError> e, auto) { error = std::move(e); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ID, "");
    EXPECT_FALSE(error->Message.empty());
}

TEST_F(HttpClientTest, AManagerWithAPlainClientCallsBackBeforeRequestReturns) {
    // Each line gives the full name, then the short key, so the reply {"mo":3} reaches the
    // callback as {"Money":3}.
    Game::JsonSerializer::ReadMatchString("Money,mo\n");
    reply = R"({"mo":3})";
    Game::HttpManager manager;
    manager.HttpClient = std::make_shared<HttpClient>(server.Address());
    manager.CommandParameter()["AID"] = "5";
    std::shared_ptr<ordered_json> result;
    manager.Request("A.B", ordered_json{{"X", 1}},
                    [&](auto, std::shared_ptr<ordered_json> r) { result = std::move(r); });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dump(), R"({"Money":3})");
    std::lock_guard lock(mutex);
    ASSERT_EQ(seenBodies.size(), 1u);
    // The manager's account member follows the caller's "X". On this path the route comes before
    // the data and no "Lang" is added, unlike the bodies sent through WWWManager.
    EXPECT_EQ(seenBodies[0], R"({"route":"A.B","data":{"X":1,"AID":"5"}})");
}

} // namespace
