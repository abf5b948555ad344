/*
 * Sends the matching, ladder and developer requests through the account and hands each outcome to
 * the caller's callback. For matching and the ladder, a missing reply is turned into the NoReply
 * error, so callers need to test only the error. ApplyRankDataList is where a ladder reply changes
 * the model: it swaps the held list, then reports to the quests, then updates the items.
 */
#include "challenges/PVP1V1Manager.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "challenges/ChallengeRequests.h"
#include "challenges/data/PVP1V1Score.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/data/EndPointData.h"
#include "social/RankDataList.h"

namespace Game {

using ChallengeRequests::LogFailure;
using ChallengeRequests::NoReply;
using ChallengeRequests::SendForError;

class PVP1V1RegionRequest {
public:
    // Region 1 is what gets sent when the account has no MatchRoomManager to name a better one.
    int Region = 1;
};
ENG_RECORD(PVP1V1RegionRequest, ENG_FIELD(Region))

class PVP1V1ScoreRequest {
public:
    int Score = 0;
};
ENG_RECORD(PVP1V1ScoreRequest, ENG_FIELD(Score))

PVP1V1Manager::PVP1V1Manager(AccountManager& inAccountManager)
    : Account(inAccountManager), RankDataList(std::make_shared<Game::RankDataList>()) {}

PVP1V1Manager::~PVP1V1Manager() = default;

void PVP1V1Manager::MatchPVP1V1Room(Callback<EndPointData> inCallback) {
    PVP1V1RegionRequest request;
    if (Account.MatchRoomManager) request.Region = Account.MatchRoomManager->BestRegion;
    Account.SendRequest<EndPointData>(
        MatchPVP1V1RoomRoute, request, {},
        [inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<EndPointData> reply) {
            LogFailure(MatchPVP1V1RoomRoute, error);
            // Exactly one of the two arguments is set: an error wins and drops the reply, a reply
            // alone goes with a null error, and neither gives NoReply.
            if (inCallback) inCallback(error ? error : reply ? nullptr : NoReply(), error ? nullptr : reply);
        },
        [inCallback] {
            if (inCallback) inCallback(NoReply(), nullptr);
        });
}

void PVP1V1Manager::QueryPVP1V1RankRankDatas(Callback<Game::RankDataList> inCallback) {
    Account.SendRequest<Game::RankDataList>(
        QueryPVP1V1RankRankDatasRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::RankDataList> reply) {
            LogFailure(QueryPVP1V1RankRankDatasRoute, error);
            if (error || !reply) {
                if (inCallback) inCallback(error ? error : NoReply(), nullptr);
                return;
            }
            ApplyRankDataList(reply);
            // The member now points to this very reply, so the caller shares the manager's list
            // rather than getting a copy.
            if (inCallback) inCallback(nullptr, RankDataList);
        },
        [inCallback] {
            if (inCallback) inCallback(NoReply(), nullptr);
        });
}

void PVP1V1Manager::ApplyRankDataList(const std::shared_ptr<Game::RankDataList>& inList) {
    if (!inList) return;
    RankDataList = inList;
    // The quests and the warning are separate cases: a row without a QuestManager is skipped
    // silently, and only a missing row is logged.
    if (inList->PlayerData && Account.QuestManager) {
        PVP1V1Score score;
        score.Score = inList->PlayerData->Value;
        // Quests get the level that PVP1V1Score derives from the row's value, not the raw score.
        Account.QuestManager->ProcessQuestProgress(QuestManager::QuestType::PVP1V1Cup, score.ScoreLevel(), 0);
    } else if (!inList->PlayerData) {
        eng::log::Warning("{}: the ladder reply holds no row of the player; no score level reported",
                          QueryPVP1V1RankRankDatasRoute);
    }
    // Runs whether or not the player has a row, so items in the reply are not lost with it; null
    // entries are skipped.
    if (Account.ItemManager)
        for (const auto& item : inList->Items)
            if (item) Account.ItemManager->UpdateClientItem(item);
}

void PVP1V1Manager::GMPVP1V1AddScore(int inScore, ErrorCallback inCallback) {
    PVP1V1ScoreRequest request;
    request.Score = inScore;
    SendForError(Account, GMPVP1V1AddScoreRoute, request, std::move(inCallback));
}

void PVP1V1Manager::GMPVP1V1NextWeek(ErrorCallback inCallback) {
    SendForError(Account, GMPVP1V1NextWeekRoute, EmptyRequest{}, std::move(inCallback));
}

} // namespace Game
