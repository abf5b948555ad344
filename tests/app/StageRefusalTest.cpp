// A stage end the game server refuses is no success: the result line says "refused" with the server's error and
// the run exits 3 (docs/commands.md).
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "devserver/DevServer.h"
#include "devserver/DevTables.h"
#include "engine/web/LoopbackHttpServer.h"
#include "support/ChildProcess.h"

namespace app_test {
namespace {

// Stands between the client and an in-process devserver: every request goes through as it is, except the routes
// given, which get the error text instead.
class RefusingProxy {
public:
    RefusingProxy(const devserver::DevServer& server, std::string route, std::string error)
        : port_(server.Port()), route_(std::move(route)), error_(std::move(error)), http_([this](httplib::Server& s) {
              auto forward = [this](const httplib::Request& request, httplib::Response& response) {
                  Forward(request, response);
              };
              s.Put(".*", forward);
              s.Post(".*", forward);
              s.Get(".*", forward);
          }) {}

    std::string Address() const { return http_.Address(); }
    int Refused() const {
        std::lock_guard lock(mutex_);
        return refused_;
    }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        const auto envelope = nlohmann::json::parse(request.body, nullptr, false);
        if (envelope.is_object() && envelope.value("route", std::string()) == route_) {
            std::lock_guard lock(mutex_);
            ++refused_;
            response.set_content(error_, "text/plain");
            return;
        }
        httplib::Client client("127.0.0.1", port_);
        const std::string type = request.get_header_value("Content-Type");
        httplib::Result result = request.method == "GET" ? client.Get(request.path.c_str())
                                 : request.method == "PUT"
                                     ? client.Put(request.path.c_str(), request.body, type.c_str())
                                     : client.Post(request.path.c_str(), request.body, type.c_str());
        if (!result) {
            response.status = 502;
            return;
        }
        response.status = result->status;
        response.set_content(result->body, result->get_header_value("Content-Type").c_str());
    }

    int port_;
    std::string route_;
    std::string error_;
    mutable std::mutex mutex_;
    int refused_ = 0;
    gc_test::LoopbackHttpServer http_;
};

TEST(StageRefusalTest, ARefusedStageEndPrintsRefusedWithTheServersErrorAndExitsThree) {
    ScratchFolder scratch;
    // The server gives a new account its first role from the design tables, which the first stages fight with.
    static const int tables = devserver::DevTables::Load(TestResources());
    ASSERT_GT(tables, 0);
    devserver::DevServer server;
    ASSERT_TRUE(server.Start());
    RefusingProxy proxy(server, "StageHandler.EndGame", "StageError_StaticData not found");
    const gc_test::ProcessRun run = gc_test::RunProcess(
        ClientProcess::Executable(),
        {"--server", proxy.Address(), "--until", "result", "--auto-fight", "--seed", "7", "--fast", "--timeout", "240",
         "--resources", TestResources(), "--data", (scratch.path() / "data").string()},
        300);
    server.Stop();
    ASSERT_EQ(run.exitCode, 3) << run.Describe();
    EXPECT_GE(proxy.Refused(), 1);
    // The result alone on standard output, in the words of a won or lost stage.
    ASSERT_EQ(run.out.rfind("result: stage ", 0), 0u) << run.Describe();
    EXPECT_NE(run.out.find(" refused (StageError_StaticData not found), stars 000, time "), std::string::npos)
        << run.Describe();
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.Describe();
    EXPECT_NE(run.err.find("[error] the end of stage"), std::string::npos) << run.Describe();
}

} // namespace
} // namespace app_test
