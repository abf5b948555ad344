#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class GuildData;
class LevelEventStaticData;
class SocialInfo;

// The account summary inside the account record, as the server sends it, kept current between replies by the
// local rules: premium currency in a free and a paid part, energy and pet head touches regenerating on the game
// clock, experience with level-ups, the bag size. Totals are computed in 64 bits and clamped, so no rule
// overflows a 32-bit field.
class AccountInfo {
public:
    // Seconds per energy point.
    static constexpr int EnergyUpdateTime = 300;
    // Money and the premium-currency total stay within 0 .. MaxCurrency.
    static constexpr std::int64_t MaxCurrency = 2'000'000'000;

    std::optional<std::string> _id;
    std::string DBID = "1";
    std::shared_ptr<Game::SocialInfo> SocialInfo;
    std::string CNChannel;
    std::string Name;
    int Level = 1;
    int Exp = 0;
    int Money = 0;
    int FreeGold = 0;
    int RealGold = 0;
    int Energy = 60;
    int FightValue = 1;
    std::string Leader;
    eng::DateTime LastLogin;
    eng::DateTime CreateTime;
    int PlayTime = 0;
    int BagItemCount = 0;
    int AddBagCount = 0;
    eng::DateTime LastEnergyTime;
    std::string HeadPic;
    std::string HeadFrame;
    int TouchHead = 0;
    eng::DateTime LastTouchHeadTime;
    int PetAddMaxEnergy = 0;
    std::string Guild;
    std::string GName;
    int GuildEnergy = 0;

    // Times start at the game clock's now; the leader is the first start role, the touches the tuning cap.
    AccountInfo();

    const std::string& ID() const;
    // The player code from the login reply; not mapped.
    std::string CUID;

    // Bindings, empty while no bindings record is held.
    std::string FBID() const;
    std::string FBName() const;
    std::string GoogleAdsID() const;
    std::string AppleIDFA() const;
    std::string GoogleID() const;
    std::string AppleID() const;
    std::string DrelvoID() const;
    std::string CNVrid() const;

    // ---- premium currency ----
    std::int64_t Gold() const { return static_cast<std::int64_t>(FreeGold) + RealGold; }
    // A total below 1 clears both parts; a rise goes to the free part; a fall lowers the free part, and when the
    // free part would go negative the paid part takes the whole new total.
    void SetGold(std::int64_t value);
    int GetRealdGold() const { return RealGold; }
    int GetFreeGold() const { return FreeGold; }
    void PayRealGold(int value);
    void SetFreeGold(int value) { FreeGold = value; }

    // ---- energy ----
    // The level row's cap plus the guild and pet bonuses. Without a row for the level only the bonuses count
    // (logged once per level).
    int MaxEnergy() const;
    // One point per EnergyUpdateTime seconds since LastEnergyTime while below the cap; the part of a step
    // already run counts toward the next point. True when energy changed.
    bool UpdateEnergyByTime();
    // Leaving the full state starts a fresh step; energy never goes below 0 and is not capped here.
    void AddEnergy(int amount);
    double GetEnergyNextUpdatSecond() const;
    double GetMaxEnergyFullRemainTime();

    // ---- pet head touches ----
    bool UpdateTouchHeadByTime();
    void AddTouchHead(int amount);
    double GetTouchHeadNextUpdatSecond() const;
    double GetTouchHeadFullRemainTime();

    // ---- experience ----
    // Adds experience under the account's switch text; at the reachable maximum experience is discarded (Exp
    // 0). Each level reached adds its row's EnergyGive. True when the level changed.
    bool AddExp(int amount, std::string_view versionInfo);
    std::shared_ptr<LevelEventStaticData> NowLevel() const;
    std::shared_ptr<LevelEventStaticData> LastLevel() const;
    std::shared_ptr<LevelEventStaticData> NextLevel(std::string_view versionInfo) const;
    std::shared_ptr<LevelEventStaticData> MaxLevel(std::string_view versionInfo) const;

    // ---- bag and guild ----
    int BagSize() const;
    bool BagIsFull() const { return BagItemCount >= BagSize(); }
    void SetGuild(const std::shared_ptr<GuildData>& guild);

    // Fills a fresh summary for a locally made test account.
    void CreateNewAccount(const std::string& id, const std::string& dbid, int money, int gold);

private:
    mutable int missingLevelLogged_ = 0;
};

ENG_RECORD_DECLARE(AccountInfo)

} // namespace Game
