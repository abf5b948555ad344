/*
 * Rolls one random bonus for a stage and turns the bonuses and used items into text. A roll zeroes
 * the four bonuses, adds the usable table rows to RandomQueue, picks one entry, rolls its value
 * and takes that entry out again. The queue carries over between rolls, so the odds depend on
 * earlier picks. A roll that yields nothing above 0 falls back to the minimum of the "DEF" row.
 */
#include "character/data/BattleBuff.h"

#include <algorithm>
#include <cmath>

#include "character/data/BattleBuffStaticData.h"
#include "character/data/FloatMath.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(BattleBuff, ENG_FIELD(NowGold), ENG_FIELD(NowMoney), ENG_FIELD(UseSTAItem), ENG_FIELD(UseATKItem),
                  ENG_FIELD(UseHPItem), ENG_FIELD(UseMoneyDoubleItem), ENG_FIELD(UseExpDoubleItem),
                  ENG_FIELD(UseItemDoubleItem), ENG_FIELD(DEF), ENG_FIELD(CRT), ENG_FIELD(StageTime),
                  ENG_FIELD(ChangeRoleCD))

namespace {

// Rounded to two decimals, halves to the even neighbour, at most max.
double RoundRate(double value, double max) {
    // With max 0.126, a value of 0.1258 becomes 12.58, then 13, then 0.13; the cap brings it back
    // to 0.126.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    return std::min(rounded, max);
}

int WholeRoll(eng::Random& fresh, float min, float max) {
    // Both ends lose their fraction first: 2.0 to 5.9 rolls with lo 2 and hi 5.
    const int lo = FloatMath::TruncToInt(min);
    const int hi = FloatMath::TruncToInt(max);
    // An inverted range is bad table data: it gives its Min.
    return hi <= lo ? lo : fresh.Range(lo, hi);
}

} // namespace

void BattleBuff::RandomBuff() {
    // A generator of its own, seeded from the shared source, so that a seeded run rolls the same bonus.
    eng::Random fresh(MathHelper::Generator().NextUInt64());
    RandomBuff(fresh);
}

void BattleBuff::RandomBuff(eng::Random& fresh) {
    // Only one bonus is set below, so a value left from the previous roll would stay beside it and
    // also keep UseBuff() true, which would block the fallback.
    DEF = 0;
    CRT = 0;
    StageTime = 0;
    ChangeRoleCD = 0;
    // Rows stay queued from earlier rolls, so a row not picked before has more entries than one that was.
    for (const auto& row : BattleBuffStaticData::StaticDataMap()) {
        if (row->Min > 0 || row->Max > 0) {
            RandomQueue.push_back(row);
        }
    }
    if (RandomQueue.empty()) {
        return;
    }
    // With four usable rows the first roll leaves three entries and the second sees seven: the row
    // picked first has a 1 in 7 chance, each other row 2 in 7.
    const int index = fresh.Range(0, static_cast<int>(RandomQueue.size()));
    const auto picked = RandomQueue[static_cast<std::size_t>(index)];
    if (picked->Name == "DEF") {
        // Draws from the shared generator even when the caller passed its own, so repeating a rate
        // needs both generators in the same state.
        DEF = RoundRate(MathHelper::RandomDouble(picked->Min, picked->Max), picked->Max);
    } else if (picked->Name == "CRT") {
        CRT = RoundRate(MathHelper::RandomDouble(picked->Min, picked->Max), picked->Max);
    } else if (picked->Name == "StageTime") {
        StageTime = WholeRoll(fresh, picked->Min, picked->Max);
    } else if (picked->Name == "ChangeRoleCD") {
        ChangeRoleCD = WholeRoll(fresh, picked->Min, picked->Max);
    }
    // Reached with nothing set when a rate rounds to 0 (0.004 gives 0.00), a whole roll gives 0 or
    // the row's name matches no branch.
    if (!UseBuff()) {
        // Without a "DEF" row there is no fallback value: the four bonuses stay 0.
        if (const auto def = BattleBuffStaticData::GetStaticData("DEF")) {
            DEF = def->Min;
        }
    }
    RandomQueue.erase(RandomQueue.begin() + index);
}

// RandomQueue is kept too, so earlier picks still weigh on the next roll.
void BattleBuff::Clear() {
    CRT = 0;
    StageTime = 0;
    ChangeRoleCD = 0;
    DEF = 0;
}

std::string BattleBuff::ToString() const {
    return ToString(nullptr);
}

std::string BattleBuff::ToString(const BattleBuff* last) const {
    std::string text;
    bool wrote = false;
    auto line = [&text, &wrote](const char* key, long long value) {
        text += LocalizationText::GetFormat(key, value);
        text += "\n";
        wrote = true;
    };
    const long long def = static_cast<long long>(FloatMath::Saturate<int>(std::trunc(DEF * 100.0)));
    const long long crt = static_cast<long long>(FloatMath::Saturate<int>(std::trunc(CRT * 100.0)));
    if (StageTime > 0 && (last == nullptr || StageTime != last->StageTime)) {
        line("UI_BattleBuff_TIME", StageTime);
    }
    if (ChangeRoleCD > 0 && (last == nullptr || ChangeRoleCD != last->ChangeRoleCD)) {
        line("UI_BattleBuff_CD", ChangeRoleCD);
    }
    if (DEF > 0 && (last == nullptr || DEF != last->DEF)) {
        line("UI_BattleBuff_DEF", def);
    }
    // Must stay the last line written, since wrote has to cover the other three: a reroll that
    // lands on the same critical rate alone still gives a line instead of an empty text.
    if (CRT > 0 && (last == nullptr || CRT != last->CRT || !wrote)) {
        line("UI_BattleBuff_CRT", crt);
    }
    return text;
}

std::string BattleBuff::GetUseItemsString() const {
    std::string text;
    auto add = [&text](bool used, const char* id) {
        if (used) {
            text += id;
            text += "-";
        }
    };
    add(UseSTAItem, ItemStaticData::BattleSTAItemID);
    add(UseATKItem, ItemStaticData::BattleATKItemID);
    add(UseMoneyDoubleItem, ItemStaticData::MoneyDoubleItemID);
    add(UseExpDoubleItem, ItemStaticData::ExpDoubleItemID);
    add(UseItemDoubleItem, ItemStaticData::ItemDoubleItemID);
    return text;
}

} // namespace Game
