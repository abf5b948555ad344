/*
 * Sends the star-chart requests and applies their results to the record held by the account; the
 * manager keeps no copy of its own. A query replaces the whole record, while an upgrade edits it
 * in place through ApplyStarUpgrade, so a record must be there before an upgrade can succeed. Each
 * request shows the connecting overlay, and its reply handler hides it before anything else, so an
 * early return cannot leave it up.
 */
#include "roles/StarManager.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/StarData.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"
#include "roles/data/StarInfo.h"
#include "roles/data/StarStaticData.h"

namespace Game {

namespace {
using Json = nlohmann::ordered_json;

Json BodyOf(const AccountManager& account) {
    const auto* data = account.AccountData.get();
    return Json{{AccountManager::IDKey, data && data->Info ? data->Info->_id.value_or("") : ""}};
}

} // namespace

int StarManager::ReadNowDKP(const Json& reply) {
    if (!reply.is_object()) return 0;
    auto it = reply.find(NowDKPKey);
    if (it == reply.end() || !it->is_number_integer()) return 0;
    const auto value = it->get<long long>();
    // Read as 64 bits and then clamped, so 3000000000 becomes 2147483647 instead of wrapping. A
    // value such as 12.5 or "12" has already given 0 above.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// The type is written Game::StarInfo because inside this class the bare name means this method.
std::shared_ptr<Game::StarInfo> StarManager::StarInfo() const {
    return Account.AccountData ? Account.AccountData->StarInfo : nullptr;
}

void StarManager::SetStarInfo(std::shared_ptr<Game::StarInfo> info) {
    if (Account.AccountData) Account.AccountData->StarInfo = std::move(info);
}

void StarManager::QueryStarInfo(std::function<void(bool)> callback) {
    ConnectionUI::Show("");
    Account.Request(
        QueryStarInfoRoute, BodyOf(Account),
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
            ConnectionUI::Hide("");
            bool ok = false;
            if (!error && data && Account.AccountData) {
                auto info = std::make_shared<Game::StarInfo>();
                ok = JsonSerializer::DeserializeToObject(eng::reflect::TypeOf<Game::StarInfo>(), *data, info.get());
                if (ok)
                    SetStarInfo(std::move(info));
                else
                    eng::log::Error("{}: the reply is not a star-chart record; it stays", QueryStarInfoRoute);
            }
            if (callback) callback(ok);
        });
}

void StarManager::StarUpgrade(const std::shared_ptr<StarData>& row, std::function<void(const std::string&)> callback) {
    if (!row) {
        // Called at once, with no request sent and no overlay shown.
        if (callback) callback(UpgradeErrorKey);
        return;
    }
    Json body = BodyOf(Account);
    body[StarIDKey] = row->StarID;
    body[RoleTypeKey] = row->RoleID;
    ConnectionUI::Show("");
    Account.Request(
        StarUpgradeRoute, std::move(body),
        [this, row, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json> data) {
            ConnectionUI::Hide("");
            // The record is looked up when the reply arrives, since the account data may have
            // changed while the request was out.
            if (error || !StarInfo()) {
                if (callback) callback(UpgradeErrorKey);
                return;
            }
            ApplyStarUpgrade(*row, data ? ReadNowDKP(*data) : 0);
            if (callback) callback(std::string());
        });
}

void StarManager::ApplyStarUpgrade(const StarData& row, int nowDKP) {
    const auto info = StarInfo();
    if (!info) return;
    info->DKP = nowDKP;
    // Saved before the last-star test below, which reads the same record and has to count this
    // node as open.
    info->SaveData(row.RoleID, &row);
    const auto stored = StarStaticData::GetStarData(row.RoleID, row.StarID);
    // A node the table lacks skips this step but stays saved.
    if (stored && info->IsCanOpenLastStar(stored.get())) {
        const auto last = Game::StarInfo::GetLastStarData(stored.get());
        if (last) info->SaveData(row.RoleID, last.get());
    }
}

void StarManager::GM_SetStarDKP(int points, std::function<void(bool)> callback) {
    Json body = BodyOf(Account);
    body[DKPKey] = points;
    ConnectionUI::Show("");
    Account.Request(GMSetStarDKPRoute, std::move(body),
                    [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<Json>) {
                        // The reply's body is ignored: the local points stay as they were until a
                        // query or an upgrade sets them.
                        ConnectionUI::Hide("");
                        if (callback) callback(!error);
                    });
}

} // namespace Game
