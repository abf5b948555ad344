/*
 * Checks that an incoming message reaches the handler registered under the name in its "fun"
 * field, and that the message builders write that field. The parameterized suite registers one of
 * the two RoomHandlers methods and judges each message twice: by the bool from ProcessMessage and
 * by what the handler object recorded. The other tests register lambdas or compare built messages
 * with expected JSON. Json is the ordered variant, which compares objects key by key in sequence,
 * so key order is part of those expectations.
 */
#include "net/socket/ReflectionInvoker.h"
#include "engine/reflect/Reflect.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace reflection_invoker_test {

struct SeatRequest {
    std::string Guest;
    std::optional<std::string> Table;
    int Seats = 0;
};
ENG_RECORD(SeatRequest, ENG_FIELD(Guest), ENG_FIELD(Table), ENG_FIELD(Seats))

} // namespace reflection_invoker_test

namespace {

using Json = nlohmann::ordered_json;
using Net::ReflectionInvoker;
using reflection_invoker_test::SeatRequest;

class RoomHandlers {
public:
    // A message without "Name" is recorded as an empty string, so the size of joined still counts
    // the call.
    void OnJoin(const Json& message) { joined.push_back(message.value("Name", "")); }
    void Shutdown(const Json&) { shutdowns++; } // public, but never registered: no peer may reach it

    std::vector<std::string> joined;
    int shutdowns = 0;
};

struct DispatchCase {
    std::string Name;
    Json Message;
    bool Dispatched;
};

std::ostream& operator<<(std::ostream& out, const DispatchCase& c) {
    return out << c.Name;
}

class ReflectionInvokerDispatch : public ::testing::TestWithParam<DispatchCase> {
protected:
    // The handler is registered by address; handlers is declared before invoker and therefore
    // outlives it.
    void SetUp() override { invoker.Register("OnJoin", &handlers, &RoomHandlers::OnJoin); }

    RoomHandlers handlers;
    ReflectionInvoker invoker;
};

TEST_P(ReflectionInvokerDispatch, CallsOnlyARegisteredHandlerNamedByFun) {
    EXPECT_EQ(invoker.ProcessMessage(GetParam().Message), GetParam().Dispatched);
    // A refused message must also leave no trace in the handler, so the returned bool alone is not
    // enough.
    EXPECT_EQ(handlers.joined.size(), GetParam().Dispatched ? 1u : 0u);
    EXPECT_EQ(handlers.shutdowns, 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, ReflectionInvokerDispatch,
                         ::testing::Values(DispatchCase{"RegisteredName", Json{{"fun", "OnJoin"}, {"Name", "Ann"}},
                                                        true},
                                           DispatchCase{"UnregisteredPublicMethod", Json{{"fun", "Shutdown"}}, false},
                                           DispatchCase{"UnknownName", Json{{"fun", "OnNothing"}}, false},
                                           DispatchCase{"NoFun", Json{{"Name", "Ann"}}, false},
                                           DispatchCase{"FunIsNotText", Json{{"fun", 7}}, false},
                                           DispatchCase{"NameDiffersInCase", Json{{"fun", "onjoin"}}, false},
                                           DispatchCase{"NotAnObject", Json::array({"OnJoin"}), false}),
                         [](const auto& p) { return p.param.Name; });

TEST(ReflectionInvoker, PassesTheWholeMessageAndALaterRegistrationReplacesTheEarlier) {
    ReflectionInvoker invoker;
    std::vector<std::string> calls;
    invoker.Register("OnMove", [&](const Json&) { calls.push_back("first"); });
    // The same name again: "second:4" as the only entry proves the first lambda no longer runs,
    // and reading x proves the handler gets the other fields too.
    invoker.Register("OnMove", [&](const Json& m) { calls.push_back("second:" + std::to_string(m["x"].get<int>())); });
    EXPECT_TRUE(invoker.ProcessMessage(Json{{"fun", "OnMove"}, {"x", 4}}));
    EXPECT_EQ(calls, std::vector<std::string>{"second:4"});
}

TEST(ReflectionInvoker, ContainsAHandlersFailure) {
    ReflectionInvoker invoker;
    // at() throws for an absent key. ProcessMessage must keep the exception in and still return
    // true, because a handler was found.
    invoker.Register("OnBad", [](const Json& m) { (void)m.at("missing"); });
    EXPECT_TRUE(invoker.ProcessMessage(Json{{"fun", "OnBad"}}));
}

TEST(ReflectionInvoker, BuildsAMessageFromARecordAsTheSerializerWritesIt) {
    SeatRequest request;
    request.Guest = "Ann";
    request.Seats = 2;
    // An empty optional yields no key at all, not a null, and "fun" comes after the record's
    // fields.
    EXPECT_EQ(ReflectionInvoker::CreateInvokeMethod("OnSeat", request),
              (Json{{"Guest", "Ann"}, {"Seats", 2}, {"fun", "OnSeat"}}))
        << "the none table is left out";
    request.Table = "T1";
    EXPECT_EQ(ReflectionInvoker::CreateInvokeMethod("OnSeat", request),
              (Json{{"Guest", "Ann"}, {"Table", "T1"}, {"Seats", 2}, {"fun", "OnSeat"}}));
}

TEST(ReflectionInvoker, BuildsMessagesThatNameTheirHandler) {
    Json parameter = {{"Name", "Ann"}};
    EXPECT_EQ(ReflectionInvoker::SetInvokeMethod("OnJoin", parameter), (Json{{"Name", "Ann"}, {"fun", "OnJoin"}}));
    EXPECT_EQ(ReflectionInvoker::CreateInvokeMethod("OnLeave"), (Json{{"fun", "OnLeave"}}));
}

} // namespace
