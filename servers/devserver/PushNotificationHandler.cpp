#include "devserver/PushNotificationHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdLength = 512;

std::string TextOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

DevReply SavePushID(const ordered_json& data, DevStore& store) {
    if (!store.Find(TextOf(data, "AID"))) return DevReply::Error("NoAccount", "no such account");
    const std::string id = TextOf(data, "PushID");
    if (id.empty() || id.size() > kMaxIdLength)
        return DevReply::Error("RequestError", "the push id is empty or too long");
    return DevReply::Object({{"PushID", id}, {"Platform", TextOf(data, "Platform")}});
}

} // namespace

void PushNotificationHandler::Register(DevRouteTable& table) {
    table.Add("PushNotificationHandler.SavePushID", &SavePushID);
}

} // namespace devserver
