#include "devserver/PushNotificationHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdLength = 512;

DevReply SavePushID(const DevReader& request, DevAccount&, DevStore&) {
    // A plain read: a push id sent as a number is kept as its text.
    const std::string id = request.Text("PushID");
    if (id.empty() || id.size() > kMaxIdLength)
        return DevReply::Error("RequestError", "the push id is empty or too long");
    return DevReply::Object({{"PushID", id}, {"Platform", request.Text("Platform")}});
}

} // namespace

void PushNotificationHandler::Register(DevRouteTable& table) {
    table.Add("PushNotificationHandler.SavePushID", WithAccount(&SavePushID), DevLock::Account);
}

} // namespace devserver
