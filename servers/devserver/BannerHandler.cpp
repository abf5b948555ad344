/*
 * Builds the banner list once in Register and answers every request from it, whatever the account.
 */
#include "devserver/BannerHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "social/BannerManager.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json Banner(const char* id, int seconds, const char* picture, int type) {
    return {{"_id", id},    {"CarouselTime", seconds},       {"PictureID", picture},
            {"Type", type}, {"StartTime", "2024/1/1 0:0:0"}, {"EndTime", "2099/12/31 23:59:59"}};
}

} // namespace

void BannerHandler::Register(DevRouteTable& table) {
    // Four objects in braces become a JSON array, since none is a string-first pair; they are sent
    // in this order.
    const ordered_json banners{{"AllBannerData",
                                {Banner("BN-SUMMON", 5, "Banner_Summon", 1), Banner("BN-EVENT", 8, "Banner_Event", 2),
                                 Banner("BN-ROOMS", 3, "Banner_Battle", 3), Banner("BN-STORE", 4, "Banner_Store", 4)}}};
    // Captured by copy, the list outlives this call.
    table.Add(
        Game::BannerManager::QueryBannerTableRoute,
        [banners](const DevReader&, DevStore&) { return DevReply::Object(banners); }, DevLock::Account);
}

} // namespace devserver
