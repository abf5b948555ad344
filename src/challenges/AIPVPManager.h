#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class AIFightData;
class AIPVPEnemyInfo;
class AIPVPExtraRewardData;
class AIPVPOrder;
class AIPVPRecordContainer;
class WWWError;

// The stored-team fight manager: the ladder's requests ("AIPVPHandler.*") and the last reply of each kind, kept so
// that the screens redraw without asking again. A successful reply replaces its stored copy; a failed one leaves
// it and reaches the callback once, with the error and no result. Main thread only; requests are not serialized
// against each other (the later reply wins).
class AIPVPManager {
public:
    static constexpr const char* QueryEnemysRoute = "AIPVPHandler.QueryEnemys";
    static constexpr const char* ResetEnemysRoute = "AIPVPHandler.ResetEnemys";
    static constexpr const char* GetOrderRoute = "AIPVPHandler.GetOrder";
    static constexpr const char* SetOrderRoute = "AIPVPHandler.SetOrder";
    static constexpr const char* QueryAIPVPRecordRoute = "AIPVPHandler.QueryAIPVPRecord";
    static constexpr const char* GetExtraRewardRoute = "AIPVPHandler.GetExtraReward";
    static constexpr const char* AIPVPFightRoute = "AIPVPHandler.AIPVPFight";
    static constexpr const char* GMSetNowFightValueRoute = "AIPVPHandler.GM_SetNowFightValue";

    static constexpr const char* NoEnemyError = "NoEnemyError";
    // The error id of a set reset the server refuses yet.
    static constexpr const char* ResetNoFastError = "Cant Reset in Time";
    // The most roles the order panel lets the player pick by hand.
    static constexpr int PVPFightCount = 3;
    static constexpr const char* MailRewardID = "13";
    // The entry item: one is spent per fight.
    static constexpr const char* EnterItemID = "70";
    // The request key of the GM route.
    static constexpr const char* FightValueKey = "FightValue";

    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;

    explicit AIPVPManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AIPVPManager(const AIPVPManager&) = delete;
    AIPVPManager& operator=(const AIPVPManager&) = delete;

    void QueryEnemys(Callback<AIPVPEnemyInfo> inCallback);
    void ResetEnemys(Callback<AIPVPEnemyInfo> inCallback);
    void GetOrder(Callback<Game::AIPVPOrder> inCallback);
    // Saves the order; the reply replaces AIPVPOrder. A failure changes nothing (the caller has already changed
    // its local order).
    void SetOrder(const Game::AIPVPOrder& inOrder);
    void QueryAIPVPRecord(Callback<Game::AIPVPRecordContainer> inCallback);
    // Claims the extra reward due: applies its items and takes the reply's ladder record into AIPVPEnemyInfo. A
    // reply back at reward stage 0 (the server began a new set) first asks for the opponents again; the callback
    // gets the reward reply either way.
    void GetExtraReward(Callback<AIPVPExtraRewardData> inCallback);
    // Fights the opponent with the order: keeps the reply as LastAIFightData, applies its items and spends one
    // entry item when one is held. A failure asks for the opponents again first, then calls back with the fight's
    // error; the entry item is not touched.
    void AIPVPFight(const std::string& inEnemyId, const Game::AIPVPOrder& inOrder, Callback<AIFightData> inCallback);
    // Developer tool: sets the set's strength on the server. The reply is dropped and the callback is never
    // called.
    void GM_SetNowFightValue(int inValue, std::function<void()> inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last fight's reply, read by the replay; none until a fight succeeded.
    std::shared_ptr<Game::AIFightData> LastAIFightData;
    // The player's saved order as last read or written; none until then.
    std::shared_ptr<Game::AIPVPOrder> AIPVPOrder;
    std::shared_ptr<Game::AIPVPRecordContainer> AIPVPRecordContainer;
    std::shared_ptr<Game::AIPVPEnemyInfo> AIPVPEnemyInfo;
};

} // namespace Game
