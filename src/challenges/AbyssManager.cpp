/*
 * Asks the server for the player's abyss set and keeps the answer as the model that the abyss
 * screens read. A good reply goes through ApplyAbyssData, which ranks its players and picks out
 * the player's own record. The developer commands send a request and hand back only its error;
 * GMEndStage also needs the own record that an earlier reply left in MyPlayerData.
 */
#include "challenges/AbyssManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ChallengeRequests.h"
#include "challenges/data/AbyssPlayerContainer.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"

namespace Game {

using ChallengeRequests::LogFailure;
using ChallengeRequests::NoReply;
using ChallengeRequests::SendForError;

class AbyssSceneLevelRequest {
public:
    int LastSceneLv = 0;
};
ENG_RECORD(AbyssSceneLevelRequest, ENG_FIELD(LastSceneLv))

AbyssManager::AbyssManager(AccountManager& inAccountManager) : Account(inAccountManager) {}

AbyssManager::~AbyssManager() = default;

// A strict order, as the sort needs: two records equal in level and time rank before each other in
// neither direction. Level 5 comes before level 4 whatever the times.
bool AbyssManager::RanksBefore(const AbyssPlayerData& inA, const AbyssPlayerData& inB) {
    if (inA.LastSceneLv != inB.LastSceneLv) return inA.LastSceneLv > inB.LastSceneLv;
    return inA.LastPassTime < inB.LastPassTime;
}

void AbyssManager::QueryAbyssData(QueryCallback inCallback) {
    Account.SendRequest<Game::AbyssPlayerContainer>(
        QueryAbyssDataRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::AbyssPlayerContainer> reply) {
            LogFailure(QueryAbyssDataRoute, error);
            // The model is updated before the callback runs, so a caller may read the manager's
            // fields inside it. The reply it gets is the same object, already ranked.
            if (!error && reply) ApplyAbyssData(reply);
            if (inCallback) inCallback(error, error ? nullptr : reply);
        },
        [inCallback] {
            if (inCallback) inCallback(NoReply(), nullptr);
        });
}

void AbyssManager::ApplyAbyssData(const std::shared_ptr<Game::AbyssPlayerContainer>& inReply) {
    if (!inReply) return;
    auto& container = *inReply;
    // Empty rows go first, because the search and the sort below dereference every row.
    std::erase(container.Datas, nullptr);
    if (!container.WeekReward.empty() && Account.ItemManager)
        Account.ItemManager->ProcessCreateItemResult(container.WeekReward, "");
    const auto& data = Account.AccountData;
    const std::string me = data && data->Info ? data->Info->_id.value_or(std::string()) : std::string();
    // Without a known account id nothing matches, so a row with an empty AID is not taken for the
    // player.
    const auto mine = std::find_if(container.Datas.begin(), container.Datas.end(),
                                   [&](const auto& row) { return !me.empty() && row->AID == me; });
    // Read before the sort, which would leave the iterator on another row. With no own row in the
    // reply, the earlier record stays.
    if (mine != container.Datas.end()) MyPlayerData = *mine;
    std::stable_sort(container.Datas.begin(), container.Datas.end(),
                     [](const auto& a, const auto& b) { return RanksBefore(*a, *b); });
    AbyssPlayerContainer = inReply;
}

void AbyssManager::GMReset(ErrorCallback inCallback) {
    SendForError(Account, GMResetRoute, EmptyRequest{}, std::move(inCallback));
}

void AbyssManager::GMNextWeek(ErrorCallback inCallback) {
    SendForError(Account, GMNextWeekRoute, EmptyRequest{}, std::move(inCallback));
}

void AbyssManager::GMEndStage(ErrorCallback inCallback) {
    if (!MyPlayerData) {
        eng::log::Error("{}: no abyss record of the player yet; nothing sent", GMEndStageRoute);
        if (inCallback) inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "no abyss record"));
        return;
    }
    AbyssSceneLevelRequest request;
    // A record at level 4 sends 5. The local record is not raised here.
    request.LastSceneLv = MyPlayerData->LastSceneLv + 1;
    SendForError(Account, GMEndStageRoute, request, std::move(inCallback));
}

} // namespace Game
