// The star conditions judged against the statistics of the run: the star string, one row's verdict and its
// progress text.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/NumberText.h"
#include "engine/math/Mathf.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {
using Kind = StarConditionStaticData::EFunctionType;
using Slot = std::shared_ptr<EasyCharacterInfo>;

// Progress reads as amount/target, so 3 and 5 give "3/5". The amount is 64-bit to hold summed
// counters and is not capped at the target: 7 of 5 reads "7/5".
std::string Ratio(std::int64_t a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

// Progress text of the kinds that are simply met or not and have no count to show.
std::string Label(bool finished) {
    return LocalizationText::Get(finished ? StageMissionControl::ConditionFinishKey
                                          : StageMissionControl::ConditionNoFinishKey);
}

bool Listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The slot's character row when the slot is set and its ID names a row.
std::shared_ptr<CharacterStaticData> RowOf(const Slot& slot) {
    return slot ? slot->CharacterStaticData() : nullptr;
}

// Slots with a row whose ID is listed.
int CountListed(std::initializer_list<const Slot*> slots, const std::vector<std::string>& list) {
    // Counts slots, not list entries: two slots with the same listed ID give 2, while an ID
    // written twice in the list still adds one per slot.
    int count = 0;
    for (const Slot* slot : slots)
        if (RowOf(*slot) && Listed(list, (*slot)->ID)) ++count;
    return count;
}

// Slots with a row of that element.
int CountElement(std::initializer_list<const Slot*> slots, int element) {
    int count = 0;
    for (const Slot* slot : slots)
        if (const auto row = RowOf(*slot); row && row->Element == element) ++count;
    return count;
}

// Every listed entry is the `field` of a present P1 or P2; stops at the first entry that matches neither.
bool AllEntriesIn(const std::vector<std::string>& list, const Slot& p1, const Slot& p2,
                  std::string EasyCharacterInfo::*field) {
    // An empty list is met, as nothing refuses it. One fighter may answer several entries, and it
    // does not matter which of the two slots answers.
    for (const auto& entry : list) {
        const bool first = p1 && (*p1).*field == entry;
        const bool second = p2 && (*p2).*field == entry;
        if (!first && !second) return false;
    }
    return true;
}

// An id written twice in the list is added twice; the sum is 64-bit so that several counters
// cannot overflow it.
std::int64_t SumCounts(const OrderedCountMap& map, const std::vector<std::string>& list) {
    std::int64_t sum = 0;
    for (const auto& id : list)
        sum += map.Get(id);
    return sum;
}

// A fighter's HP as a whole percentage, rounded down exactly (29 of 100 HP is 29, with no float error); a maximum
// of 0 counts as 0.0001.
int HealthPercent(const CharacterControl& fighter) {
    const CharacterData* data = fighter.CharacterData.get();
    if (!data) return 0;
    const double hp = static_cast<double>(data->NowHP());
    const std::int64_t max = data->MaxHP();
    // Dividing by 0.0001 and multiplying by 100 is a factor of 1e6, so 5 HP gives 5000000 and 0 HP
    // gives 0. The clamp comes before the cast because casting a double outside the integer's
    // range is undefined.
    if (max == 0) return eng::Mathf::ClampToInt(static_cast<std::int64_t>(std::clamp(hp * 1e6, -1e12, 1e12)));
    // HP stays far below 2^63 / 100, so the product is exact.
    const std::int64_t scaled = data->NowHP() * 100;
    std::int64_t percent = scaled / max;
    // Integer division cuts toward zero, so an inexact negative quotient is one too high for
    // rounding down: -1 of 3 HP gives -100 / 3 = -33, corrected to -34. Positive results, such as
    // 1 of 3 HP giving 33, stay.
    if ((scaled % max != 0) && ((scaled < 0) != (max < 0))) --percent;
    return eng::Mathf::ClampToInt(percent);
}

// The main fighter must reach the threshold, and so must the partner when there is one. The text
// shows the fighter that decides: with a threshold of 50, main 80 and partner 60 give "60/50" and
// true, main 80 and partner 30 give "30/50" and false, and a main at 40 gives "40/50" without
// looking at the partner.
bool CheckHPRate(float value, std::string& progress) {
    // Value is a fraction here, so 0.5 becomes a threshold of 50. That is why this check takes the
    // raw Value and not the truncated one, which would be 0.
    const int threshold = eng::Mathf::FloorToInt(value * 100.0f);
    BattleStageControl* stage = BattleStageControl::Instance();
    const CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (!main) {
        progress = Ratio(0, threshold);
        return false;
    }
    const int m = HealthPercent(*main);
    progress = Ratio(m, threshold);
    if (m < threshold) return false;
    const CharacterControl* partner = stage->HelperControl.Get();
    if (!partner) return true;
    const int p = HealthPercent(*partner);
    if (p >= threshold) {
        progress = Ratio(std::min(p, m), threshold);
        return true;
    }
    progress = Ratio(p, threshold);
    return false;
}

// "at least V" kinds: progress a/V.
bool AtLeast(std::int64_t amount, int v, std::string& progress) {
    progress = Ratio(amount, v);
    return amount >= v;
}

// "none, or below V" kinds: progress a/V.
bool NoneOrBelow(std::int64_t amount, int v, std::string& progress) {
    // Zero is tested on its own so that a V of 0 can be met at all, since 0 < 0 is false. With V =
    // 3, an amount of 2 passes and 3 fails.
    progress = Ratio(amount, v);
    return amount == 0 || amount < v;
}

bool CheckTimeWindow(const std::shared_ptr<TimeCondition>& window, std::string& progress) {
    if (!window) {
        progress = Label(false);
        return false;
    }
    // The numbers are for display only; the verdict is the window's own flag and is not worked out
    // again from them.
    progress = Ratio(window->BestValue, window->TargetValue);
    return window->IsFinish;
}

// Elem / AllElem: how many slots have the element of StrValue; "0/V" when StrValue is no integer.
bool CheckElementCount(const std::string& strValue, int v, std::initializer_list<const Slot*> slots,
                       std::string& progress) {
    // The whole StrValue is read as one number, not as a list. An unreadable one fails even when V
    // is 0, which a count of 0 would otherwise meet.
    const std::optional<int> element = NumberText::TryParseInt(strValue);
    if (!element) {
        progress = Ratio(0, v);
        return false;
    }
    return AtLeast(CountElement(slots, *element), v, progress);
}

// NoElem / AllNoElem: no slot has the element of StrValue.
bool CheckNoElement(const std::string& strValue, std::initializer_list<const Slot*> slots, std::string& progress) {
    // The unmet label is set first so that both refusals, an unreadable element and a slot that
    // has it, return with it in place. Empty slots have no element and so never break the
    // condition.
    progress = Label(false);
    const std::optional<int> element = NumberText::TryParseInt(strValue);
    if (!element || CountElement(slots, *element) > 0) return false;
    progress = Label(true);
    return true;
}

bool WithLabel(bool met, std::string& progress) {
    progress = Label(met);
    return met;
}
} // namespace

// Returns how many conditions are met, or -1 when nothing can be judged, which callers must keep
// apart from 0. The string gets one digit per row in the order of the rows: three rows with the
// first and third met give "101" and 2.
int StageMissionControl::GetStarCount(const std::string& inSceneID, std::string& StarString, bool IsEndGame) const {
    // Set before the early returns, so a result of -1 comes with "000".
    StarString = "000";
    const BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->StageMissionControl) return -1;
    const auto rows = StarConditionStaticData::GetStaticData(inSceneID);
    if (rows.empty()) return -1;
    std::string stars;
    int count = 0;
    // Shared by all rows and then dropped; CheckCondition clears it at the start of each call.
    std::string progress;
    for (const auto& row : rows) {
        const bool met = CheckCondition(*row, IsEndGame, progress);
        stars += met ? '1' : '0';
        if (met) ++count;
    }
    StarString = stars;
    return count;
}

// Judges the row as in a running battle, so a LastSkill condition reads as unfinished here
// whatever the last kill was. The text is empty when there is no such row, and also for PASS,
// which sets none.
std::string StageMissionControl::GetConditionProgressString(const std::string& inSceneID, int inStar) const {
    const auto row = StarConditionStaticData::GetStaticData(inSceneID, inStar);
    if (!row) return {};
    std::string progress;
    CheckCondition(*row, false, progress);
    return progress;
}

// Turns one row into a verdict and its progress text, using the counters of this object; only
// HPRate and PetLastKill look at the live stage. Each kind reads Value as a number, StrValue as a
// list or as one element, or neither.
bool StageMissionControl::CheckCondition(const StarConditionStaticData& inStaticData, bool IsEndGame,
                                         std::string& outProgressString) const {
    std::string& progress = outProgressString;
    progress.clear();
    const std::optional<Kind> kind = StarConditionStaticData::FunctionTypeOf(inStaticData.FunctionKey);
    // A key that names no kind can never be met.
    if (!kind) return WithLabel(false, progress);
    // The fraction is cut off, so 2.9 counts as 2.
    const int v = eng::Mathf::TruncateToInt(inStaticData.Value);
    const std::vector<std::string> list = DataTable::SplitList(inStaticData.StrValue);
    const std::string& str = inStaticData.StrValue;

    switch (*kind) {
    case Kind::PASS:
        return true;
    case Kind::TIME:
        progress = Ratio(FinishTime, v);
        // The limit itself still passes: with V = 60, 60 is met and 61 is not.
        return FinishTime <= v;
    case Kind::HIT:
        return AtLeast(Hit, v, progress);
    case Kind::PlayerDead:
        return NoneOrBelow(Dead, v, progress);
    case Kind::AIDead:
        return NoneOrBelow(AIDead, v, progress);
    case Kind::AllDead:
        // Widened before the addition, so the sum is made in 64 bits.
        return NoneOrBelow(static_cast<std::int64_t>(Dead) + AIDead, v, progress);
    case Kind::HPRate:
        return CheckHPRate(inStaticData.Value, progress);
    case Kind::BattlePlayer:
        return WithLabel(AllEntriesIn(list, P1, P2, &EasyCharacterInfo::ID), progress);
    case Kind::BattlePlayerCount:
        return AtLeast(CountListed({&P1, &P2}, list), v, progress);
    case Kind::OnePlayerClear:
        // P1 is not looked at: the condition is that nobody fills the other three slots.
        return WithLabel(!P2 && !AI1 && !AI2, progress);
    case Kind::BattleAICount:
        return AtLeast(CountListed({&AI1, &AI2}, list), v, progress);
    case Kind::BattleAllCount:
        return AtLeast(CountListed({&P1, &P2, &AI1, &AI2}, list), v, progress);
    case Kind::BeHurt:
        return NoneOrBelow(BeHurt, v, progress);
    case Kind::BeAttackTimes:
        return NoneOrBelow(BeAttackTimes, v, progress);
    case Kind::Elem:
        return CheckElementCount(str, v, {&P1, &P2}, progress);
    case Kind::NoElem:
        return CheckNoElement(str, {&P1, &P2}, progress);
    case Kind::AllElem:
        // The All kinds also look at the two AI slots, where Elem and NoElem look at the players'
        // slots alone.
        return CheckElementCount(str, v, {&P1, &P2, &AI1, &AI2}, progress);
    case Kind::AllNoElem:
        return CheckNoElement(str, {&P1, &P2, &AI1, &AI2}, progress);
    case Kind::NoAI:
        return WithLabel(!AI1 && !AI2, progress);
    case Kind::AICount: {
        const int present = (AI1 ? 1 : 0) + (AI2 ? 1 : 0);
        progress = Ratio(present, v);
        // An exact match, unlike the other counts: with V = 1, two AI fighters read "2/1" and
        // fail.
        return present == v;
    }
    case Kind::UseSkill:
        return AtLeast(SumCounts(UseSkillMap, list), v, progress);
    case Kind::SkillKill:
        return AtLeast(SumCounts(SkillKillMap, list), v, progress);
    case Kind::LastSkill:
        // Until the end of the battle another kill can still replace LastKillSkillID, so a match
        // only counts when IsEndGame is set.
        return WithLabel(IsEndGame && Listed(list, LastKillSkillID), progress);
    case Kind::DebuffOnEnemy:
        return AtLeast(SumCounts(DebuffOnEnemyMap, list), v, progress);
    case Kind::NoTrapHit:
        return WithLabel(TrapList.empty(), progress);
    case Kind::NotFound:
        return WithLabel(NotFound, progress);
    case Kind::TimeKill:
        return CheckTimeWindow(TimeKill, progress);
    case Kind::TimeHurt:
        return CheckTimeWindow(TimeHurt, progress);
    case Kind::BattlePet:
        return WithLabel(AllEntriesIn(list, P1, P2, &EasyCharacterInfo::PetID), progress);
    case Kind::PetHurt:
        return AtLeast(PetHurt, v, progress);
    case Kind::PetSkillTimes:
        return AtLeast(PetSkillTimes(), v, progress);
    case Kind::PetNormalAttackTimes:
        return AtLeast(PetNormalAttackTimes, v, progress);
    case Kind::PetKillCount:
        return AtLeast(PetKillEnemyCount, v, progress);
    case Kind::PetLastKill: {
        const BattleStageControl* stage = BattleStageControl::Instance();
        const CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
        const CharacterData* data = main ? main->CharacterData.get() : nullptr;
        // Only the main fighter's pet is considered, and its normal attack must have made the last
        // kill. Without a stage, a main fighter, its data or an equipped pet the condition is
        // unmet.
        return WithLabel(data && data->EquipingPet && LastKillSkillID == data->PetNormalAttackSkillID(), progress);
    }
    case Kind::BreakObject: {
        // Counts the listed names that were broken, not the breakages: the list a, b against a
        // BreakList of a, a, c gives 1.
        int found = 0;
        for (const auto& name : list)
            if (Listed(BreakList, name)) ++found;
        return AtLeast(found, v, progress);
    }
    }
    // Reached only by a kind that has no case above; it counts as unmet.
    return WithLabel(false, progress);
}

} // namespace Game
