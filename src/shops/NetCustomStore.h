#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreData.h"

namespace Game {

class AccountData;
class AccountManager;

// The gift-store catalogue, as "NewStoreHandler.QueryShowData" answers it: products, groups and records, and the
// gifts the products sell.
class NetCustomStore {
public:
    // What the advert conditions read beyond the account: the evaluation's arguments and the running stage.
    struct TriggerContext {
        std::string StoreID;
        std::string FailStage;
        std::string LuckyCatStep;
        // The boss type of the running battle stage's scene; none without a battle stage.
        std::optional<std::string> BattleBossType;
    };

    // Null in a new instance.
    std::shared_ptr<Game::CustomStoreData> CustomStoreData;
    std::vector<std::shared_ptr<CustomGiftData>> GiftList;

    // The gift of the id, or null.
    std::shared_ptr<CustomGiftData> GetGift(std::string_view inGiftID) const;
    // The products that may be advertised now, in list order: on sale, at or above their level limit, and, with a
    // record, below their buy limit and past its next advert time (so a record and a buy limit of 0 or less never
    // pass).
    std::vector<std::shared_ptr<CustomStoreProduct>> GetCanADList(const AccountData* inAccountData) const;
    // The advertisable products whose conditions all hold, each then taken with its AD_Probability (a draw from
    // [0, 1) at most the chance). Empty without products.
    std::vector<std::shared_ptr<CustomStoreProduct>> GetCanTriggerList(const AccountManager& inAccount,
                                                                       const TriggerContext& inContext) const;
    // Whether one condition holds. A value that should be a number and is not plain digits fails (logged).
    bool CheckCondition(const AccountManager& inAccount, const CustomStoreADConditionData& inCondition,
                        const TriggerContext& inContext) const;
};
ENG_RECORD_DECLARE(NetCustomStore)

} // namespace Game
