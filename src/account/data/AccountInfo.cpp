/*
 * Works out regenerated values on demand: nothing here runs on a timer, so energy and touches that
 * are due appear once an update method is called. An update turns the seconds since a stored time
 * into whole steps, adds them and moves that time on by just those steps; the countdown getters
 * read the same stored time. The level's row sets most of the energy cap, so a level change also
 * moves the point where regeneration stops.
 */
#include "account/data/AccountInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/data/LevelEventStaticData.h"
#include "account/data/SocialInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "engine/base/GccWarnings.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "guilds/data/GuildData.h"

namespace Game {

ENG_RECORD_DEFINE(AccountInfo, ENG_FIELD(_id), ENG_FIELD(DBID), ENG_FIELD(SocialInfo), ENG_FIELD(CNChannel),
                  ENG_FIELD(Name), ENG_FIELD(Level), ENG_FIELD(Exp), ENG_FIELD(Money), ENG_FIELD(FreeGold),
                  ENG_FIELD(RealGold), ENG_FIELD(Energy), ENG_FIELD(FightValue), ENG_FIELD(Leader),
                  ENG_FIELD(LastLogin), ENG_FIELD(CreateTime), ENG_FIELD(PlayTime), ENG_FIELD(BagItemCount),
                  ENG_FIELD(AddBagCount), ENG_FIELD(LastEnergyTime), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame),
                  ENG_FIELD(TouchHead), ENG_FIELD(LastTouchHeadTime), ENG_FIELD(PetAddMaxEnergy), ENG_FIELD(Guild),
                  ENG_FIELD(GName), ENG_FIELD(GuildEnergy))

namespace {

// The part before the first dash: "3-5" gives "3". Without a dash, find returns npos and substr
// takes the whole text.
std::string FirstOf(const std::string& list) {
    return list.substr(0, list.find('-'));
}

} // namespace

// The clock is read once and the other times copy LastLogin. Members initialise in declaration
// order, so LastLogin must stay declared before CreateTime, LastEnergyTime and LastTouchHeadTime.
AccountInfo::AccountInfo()
    : Leader(FirstOf(PublicVariableStaticData::StartRole())), LastLogin(TimeHelper::NowTime()), CreateTime(LastLogin),
      LastEnergyTime(LastLogin), TouchHead(PublicVariableStaticData::PetTouchHeadCheck()),
      LastTouchHeadTime(LastLogin) {}

const std::string& AccountInfo::ID() const {
    // Static, so that the returned reference outlives the call when no id is set.
    static const std::string empty;
    return _id ? *_id : empty;
}

// Each getter shares its name with the SocialInfo field it reads and returns a copy, which stays
// valid when the bindings record is replaced.
#define GC_SOCIAL_PROPERTY(name)                                                                                       \
    std::string AccountInfo::name() const {                                                                            \
        return SocialInfo ? SocialInfo->name : std::string();                                                          \
    }
GC_SOCIAL_PROPERTY(FBID)
GC_SOCIAL_PROPERTY(FBName)
GC_SOCIAL_PROPERTY(GoogleAdsID)
GC_SOCIAL_PROPERTY(AppleIDFA)
GC_SOCIAL_PROPERTY(GoogleID)
GC_SOCIAL_PROPERTY(AppleID)
GC_SOCIAL_PROPERTY(DrelvoID)
GC_SOCIAL_PROPERTY(CNVrid)
#undef GC_SOCIAL_PROPERTY

void AccountInfo::SetGold(std::int64_t value) {
    const std::int64_t total = Gold();
    if (value < 1) {
        FreeGold = 0;
        RealGold = 0;
        return;
    }
    if (value == total) return;
    // The paid part is held while the free part can absorb the change. With 30 free and 50 paid, a
    // total of 60 leaves 10 free and 50 paid; a total of 40 would need -10 free, so it becomes 0
    // free and 40 paid.
    const std::int64_t free = value - RealGold;
    if (value < total && free < 0) {
        FreeGold = 0;
        RealGold = eng::Mathf::ClampToInt(value);
    } else {
        FreeGold = eng::Mathf::ClampToInt(free);
    }
}

void AccountInfo::PayRealGold(int value) {
    RealGold = eng::Mathf::ClampToInt(static_cast<std::int64_t>(RealGold) - value);
}

int AccountInfo::MaxEnergy() const {
    const std::int64_t bonus = static_cast<std::int64_t>(GuildEnergy) + PetAddMaxEnergy;
    const auto row = NowLevel();
    if (!row) {
        if (missingLevelLogged_ != Level) {
            // Remembers the level already reported, since the energy methods call this repeatedly
            // and would otherwise repeat the warning.
            missingLevelLogged_ = Level;
            eng::log::Warning("AccountInfo: no level row for level {}; the energy cap counts only the bonuses", Level);
        }
        return eng::Mathf::ClampToInt(bonus);
    }
    return eng::Mathf::ClampToInt(bonus + row->EnergyLimit);
}

bool AccountInfo::UpdateEnergyByTime() {
    if (Energy >= MaxEnergy()) return false;
    const double elapsed = (TimeHelper::NowTime() - LastEnergyTime).TotalSeconds();
    if (elapsed < EnergyUpdateTime) return false;
    const auto steps = static_cast<std::int64_t>(std::floor(elapsed / EnergyUpdateTime));
    // Energy is below the cap here, so AddEnergy leaves LastEnergyTime alone and the next line can
    // move it by whole steps: 750 seconds give 2 points and move it by 600, leaving 150 toward the
    // next point.
    AddEnergy(eng::Mathf::ClampToInt(steps));
    LastEnergyTime += eng::TimeSpan::FromSeconds(static_cast<double>(steps) * EnergyUpdateTime);
    // AddEnergy does not cap, so the points of a long absence are cut here.
    Energy = std::min(Energy, MaxEnergy());
    return true;
}

void AccountInfo::AddEnergy(int amount) {
    // Time spent at the cap must not count: without this reset, spending energy after an hour at
    // full would give back up to 12 points at the next update. The test must see the energy before
    // the change.
    if (Energy >= MaxEnergy()) LastEnergyTime = TimeHelper::NowTime();
    Energy = eng::Mathf::ClampToInt(std::max<std::int64_t>(0, static_cast<std::int64_t>(Energy) + amount));
}

double AccountInfo::GetEnergyNextUpdatSecond() const {
    if (Energy >= MaxEnergy()) return 0;
    return (LastEnergyTime + eng::TimeSpan::FromSeconds(EnergyUpdateTime) - TimeHelper::NowTime()).TotalSeconds();
}

double AccountInfo::GetMaxEnergyFullRemainTime() {
    UpdateEnergyByTime();
    // Below the cap, the first missing point takes the running countdown and each further one a
    // full step: cap 60, energy 57 and 100 seconds to go give 100 + 2 * 300 = 700.
    return GetEnergyNextUpdatSecond() +
           static_cast<double>(static_cast<std::int64_t>(MaxEnergy()) - Energy - 1) * EnergyUpdateTime;
}

bool AccountInfo::UpdateTouchHeadByTime() {
    const int cap = PublicVariableStaticData::PetTouchHeadCheck();
    const double period = PublicVariableStaticData::PetRecoverTouch();
    // A period of 0 or less turns regeneration off and keeps the division below from dividing by
    // zero.
    if (TouchHead >= cap || period <= 0) return false;
    const double elapsed = (TimeHelper::NowTime() - LastTouchHeadTime).TotalSeconds();
    if (elapsed < period) return false;
    const auto steps = static_cast<std::int64_t>(elapsed / period);
    AddTouchHead(eng::Mathf::ClampToInt(steps));
    LastTouchHeadTime += eng::TimeSpan::FromSeconds(period * static_cast<double>(steps));
    TouchHead = std::min(TouchHead, cap);
    return true;
}

void AccountInfo::AddTouchHead(int amount) {
    const int cap = PublicVariableStaticData::PetTouchHeadCheck();
    // Unlike AddEnergy, this also holds the upper cap; the sum is 64-bit so that a large amount
    // cannot overflow before it is clamped.
    const std::int64_t value = static_cast<std::int64_t>(TouchHead) + amount;
    TouchHead = eng::Mathf::ClampToInt(std::max<std::int64_t>(0, std::min<std::int64_t>(value, cap)));
}

double AccountInfo::GetTouchHeadNextUpdatSecond() const {
    if (TouchHead >= PublicVariableStaticData::PetTouchHeadCheck()) return 0;
    const double period = PublicVariableStaticData::PetRecoverTouch();
    return (LastTouchHeadTime + eng::TimeSpan::FromSeconds(period) - TimeHelper::NowTime()).TotalSeconds();
}

double AccountInfo::GetTouchHeadFullRemainTime() {
    UpdateTouchHeadByTime();
    const int cap = PublicVariableStaticData::PetTouchHeadCheck();
    return GetTouchHeadNextUpdatSecond() + PublicVariableStaticData::PetRecoverTouch() *
                                               static_cast<double>(static_cast<std::int64_t>(cap) - TouchHead - 1);
}

bool AccountInfo::AddExp(int amount, std::string_view versionInfo) {
    auto next = NextLevel(versionInfo);
    if (!next) {
        Exp = 0;
        return false;
    }
    const int startLevel = Level;
    std::int64_t exp = static_cast<std::int64_t>(Exp) + amount;
    // The next row's NeedExp is the price of reaching its level, and the rest carries over. With
    // needs of 100 and then 150, 80 held plus 200 gained climbs two levels and leaves 30. The loop
    // also ends when no further row is returned.
    while (next && exp >= next->NeedExp) {
        Level += 1;
        exp -= next->NeedExp;
        // Not cut to the cap, so a level-up can leave energy above MaxEnergy, where regeneration
        // pauses.
        Energy = eng::Mathf::ClampToInt(static_cast<std::int64_t>(Energy) + next->EnergyGive);
        next = LevelEventStaticData::GetNextStaticData(Level, versionInfo);
    }
    Exp = eng::Mathf::ClampToInt(exp);
    return Level != startLevel;
}

std::shared_ptr<LevelEventStaticData> AccountInfo::NowLevel() const {
    return LevelEventStaticData::GetStaticData(Level);
}
std::shared_ptr<LevelEventStaticData> AccountInfo::LastLevel() const {
    return LevelEventStaticData::GetLastStaticData(Level);
}
std::shared_ptr<LevelEventStaticData> AccountInfo::NextLevel(std::string_view versionInfo) const {
    return LevelEventStaticData::GetNextStaticData(Level, versionInfo);
}
std::shared_ptr<LevelEventStaticData> AccountInfo::MaxLevel(std::string_view versionInfo) const {
    return LevelEventStaticData::GetMaxStaticData(Level, versionInfo);
}

int AccountInfo::BagSize() const {
    return eng::Mathf::ClampToInt(static_cast<std::int64_t>(AddBagCount) + PublicVariableStaticData::BagMaxSize());
}

void AccountInfo::SetGuild(const std::shared_ptr<GuildData>& guild) {
    Guild = guild ? guild->_id.value_or("") : std::string();
    GName = guild ? guild->GuildName : std::string();
}

void AccountInfo::CreateNewAccount(const std::string& id, const std::string& dbid, int money, int gold) {
    Name = id;
    _id = id;
    DBID = dbid;
    // Reads Level and both bonuses, so a change to those has to come before this line.
    Energy = MaxEnergy();
    Money = money;
    SetGold(gold);
    std::vector<std::string> pictures;
    const std::string list = PublicVariableStaticData::PicInitID();
    // Splits on dashes and drops empty parts, so "3--7-" gives 3 and 7. After a trailing dash
    // start equals the size, which substr accepts, returning an empty part.
    for (std::size_t start = 0; start <= list.size();) {
        const auto dash = list.find('-', start);
        const auto part = list.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) pictures.push_back(part);
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    HeadPic = pictures.empty() ? std::string() : pictures[MathHelper::RandomInt(0, static_cast<int>(pictures.size()))];
    // g++ 12 sees an overlap or an overflow in the inlined copy of the literal that cannot happen.
    ENG_GCC_IGNORE_STRING_BEGIN
    HeadFrame = "1";
    ENG_GCC_IGNORE_END
    CreateTime = TimeHelper::NowTime();
}

} // namespace Game
