#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "net/http/HttpClient.h"

namespace gc_test {

// A peer of a development server over loopback HTTP, as another client (or a hostile one) talks to it: plain
// envelopes, and the reply text as it leaves the server. Login keeps the session of the account it logged in,
// and every later request naming that account ("AID") carries it unless its data names a session itself.
class DevPeer {
public:
    using Json = nlohmann::ordered_json;

    explicit DevPeer(std::string address) : address_(std::move(address)), client_(address_) {}

    // The reply text of one envelope, or the transport's failure text after "transport: ".
    std::string Send(const std::string& route, Json data) {
        if (data.is_object() && data.contains("AID") && data["AID"].is_string() && !data.contains("SessionID")) {
            const auto held = sessions.find(data["AID"].get<std::string>());
            if (held != sessions.end()) data["SessionID"] = held->second;
        }
        const Json envelope = {{"route", route}, {"data", std::move(data)}};
        const auto answer = client_.Post("http://" + address_ + devserver::DevServer::EndpointPath, envelope.dump(),
                                         "application/json");
        return answer.Ok() ? answer.body : "transport: " + answer.error;
    }
    // The reply parsed; a discarded value for an error text.
    Json SendJson(const std::string& route, Json data) {
        return Json::parse(Send(route, std::move(data)), nullptr, false);
    }
    // Logs the account in (an empty id makes a new one) and keeps its session; the login reply, or a discarded
    // value when the login was refused.
    Json Login(const std::string& aid) {
        Json reply = SendJson("AccountHandler.Login", Json{{"AID", aid}, {"DBID", "1"}, {"NSession", 1}});
        if (reply.is_object() && reply.contains("AID") && reply.contains("SessionID"))
            sessions[reply["AID"].get<std::string>()] = reply["SessionID"].get<std::string>();
        return reply;
    }

    // Reports a room of the room server in battle with the members in the scene, as the room server does with its
    // key (a new room each call); the room's id.
    std::string ReportBattle(const std::string& scene, const std::vector<std::string>& members,
                             const std::string& roomKey) {
        static int next = 0;
        const std::string id = "r-test-" + std::to_string(++next);
        Json listed = Json::array();
        for (const std::string& aid : members)
            listed.push_back({{"AID", aid}, {"IsAI", false}});
        SendJson("RoomServerHandler.RoomReport",
                 {{"Room", {{"ID", id}, {"SceneID", scene}, {"Phase", "Battle"}, {"Members", listed}}},
                  {"Removed", false},
                  {"ExpirySeconds", 600},
                  {"RoomKey", roomKey}});
        return id;
    }

    // Account id to the session id of its last login through this peer.
    std::map<std::string, std::string> sessions;

private:
    std::string address_;
    Game::HttpClient client_;
};

} // namespace gc_test
