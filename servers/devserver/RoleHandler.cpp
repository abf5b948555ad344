#include "devserver/RoleHandler.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr int kTeamSlots = 6;

// "RoleHandler.SaveTeam": "NowSelect" (preset number 0 to 99), "TeamMember" (at most six role ids, each a text of
// at most 32 bytes; missing slots are empty). Answers the account's presets ("TeamMap").
DevReply SaveTeam(const DevReader& request, DevAccount& account, DevStore&) {
    const auto number = request.CheckedInt("NowSelect", {0, 99});
    if (!number) return number.Refusal();
    const auto members = request.CheckedList("TeamMember", {0, kTeamSlots});
    if (!members) return members.Refusal();
    std::vector<std::string> team;
    for (const auto& member : members->Json()) {
        if (!member.is_string() || member.get_ref<const std::string&>().size() > 32)
            return DevReply::Error("RequestError", "TeamMember must hold role ids of at most 32 bytes");
        team.push_back(member.get<std::string>());
    }
    team.resize(kTeamSlots);
    account.teams[std::to_string(*number)] = team;
    ordered_json presets = ordered_json::object();
    for (const auto& [key, slots] : account.teams)
        presets[key] = slots;
    return DevReply::Object({{"TeamMap", presets}});
}

} // namespace

void RoleHandler::Register(DevRouteTable& table) {
    table.Add("RoleHandler.SaveTeam", WithAccount(&SaveTeam));
}

} // namespace devserver
