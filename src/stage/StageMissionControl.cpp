/*
 * Collects the statistics of a stage run from single event calls and turns them into totals,
 * per-key counts and text. Plain counters go through AddTo and keyed ones through OrderedCountMap,
 * so both saturate alike. The kill and damage windows are fed with FinishTime, so an event is
 * booked in the second that the last clock update set. Debug lines follow the counting and don't
 * affect it.
 */
#include "stage/StageMissionControl.h"

#include <algorithm>

#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ClientServices.h"
#include "core/DebugInfoSetting.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/math/Mathf.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
// counter += amount, in 64 bits, kept inside the 32-bit range.
void AddTo(int& counter, std::int64_t amount) {
    // A counter at 2147483647 plus 1 becomes 2147483648 in the wider type and is clamped back to
    // 2147483647; a plain int sum would overflow.
    counter = eng::Mathf::ClampToInt(static_cast<std::int64_t>(counter) + amount);
}

// The linear search keeps the list in first-seen order, which a set sorted by name would lose.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The dash is written only once there is text before it, so "a" and "b" give "a-b" and an empty
// list gives an empty string.
std::string JoinNames(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& name : list) {
        if (!text.empty()) text += '-';
        text += name;
    }
    return text;
}

// An empty slot, or one without role data, matches no character.
bool IsRole(const std::shared_ptr<RoleDataAndPetData>& entry, const std::string& characterId) {
    return entry && entry->RoleData && entry->RoleData->StaticID == characterId;
}
} // namespace

// ---- OrderedCountMap ----

int& OrderedCountMap::Insert(const std::string& key) {
    // The size before the append is the index the new entry will take: with two entries stored, a
    // new key gets 2. For a known key try_emplace changes nothing and yields the stored index. The
    // returned reference lasts only until another new key makes the vector grow.
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, 0);
    last_ = it->second;
    return entries_[last_].second;
}

int OrderedCountMap::Add(const std::string& key, std::int64_t amount) {
    int& count = (*this)[key];
    AddTo(count, amount);
    return count;
}

// Reads through the index alone, so asking for an unknown key neither creates it nor moves last_.
int OrderedCountMap::Get(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? 0 : entries_[it->second].second;
}

std::string OrderedCountMap::ToString() const {
    std::string text;
    for (const auto& [key, count] : entries_) {
        if (!text.empty()) text += '-';
        text += key;
        text += ':';
        text += std::to_string(count);
    }
    return text;
}

// ---- EasyCharacterInfo, TimeCondition ----

void TimeCondition::Update(int inTime, int inValue) {
    if (IsFinish) return;
    // Several reports in the same second add up in one map entry.
    AddTo(ValueMap[inTime], inValue);
    // The seconds inTime - Time + 1 .. inTime; a second without a report counts 0.
    std::int64_t sum = 0;
    if (Time > 0) {
        // With Time 5 and inTime 12, first is 8 and the loop sums seconds 8 to 12. The 64-bit
        // subtraction can't wrap, and a window length of 0 or less skips the loop and leaves the
        // sum 0.
        const std::int64_t first = static_cast<std::int64_t>(inTime) - Time + 1;
        for (auto it = ValueMap.lower_bound(eng::Mathf::ClampToInt(first)); it != ValueMap.end() && it->first <= inTime;
             ++it)
            sum += it->second;
    }
    const int windowSum = eng::Mathf::ClampToInt(sum);
    BestValue = std::max(BestValue, windowSum);
    // Set after BestValue, so the finishing window is still recorded before later reports are
    // turned away.
    if (windowSum >= TargetValue) IsFinish = true;
}

// ---- events ----

void StageMissionControl::OnDead(const std::string& characterId) {
    // The shared pointer keeps the load alive while its roles are read. Without a current load
    // neither counter moves, but the lines below are still logged.
    if (const std::shared_ptr<LoadLevelInfo> level = ClientServices::Current().Get<StageEntry>().CurrentLevel()) {
        // The first team role only: a death of the stand-by partner counts nowhere.
        if (!level->Roles.empty() && IsRole(level->Roles.front(), characterId)) AddTo(Dead, 1);
        // No early exit: two helpers with the same character id both count for one death.
        for (const auto& helper : level->Helpers)
            if (IsRole(helper, characterId)) AddTo(AIDead, 1);
    }
    PrintDebugLog("我方死亡: CharacterStaticID[" + characterId + "]");
    PrintDebugLog("玩家死亡數: " + std::to_string(Dead));
    PrintDebugLog("AI死亡數: " + std::to_string(AIDead));
}

void StageMissionControl::OnHIT(int combo) {
    // Only a new best goes on, so equal or lower combos neither store nor log anything.
    if (combo <= Hit) return;
    Hit = combo;
    PrintDebugLog("最高HIT: " + std::to_string(Hit));
}

void StageMissionControl::OnDamge(int damage) {
    // Zero passes, so a hit without damage still raises AttackTimes.
    if (damage < 0) return;
    MaxHurt = std::max(MaxHurt, damage);
    AddTo(Hurt, damage);
    AddTo(AttackTimes, 1);
    if (TimeHurt) {
        TimeHurt->Update(FinishTime, damage);
        // Checked here as well so that the text isn't built on every hit when logging is off.
        if (DebugLogShown()) PrintDebugLog("限時輸出, 最佳傷害: " + std::to_string(TimeHurt->BestValue));
    }
}

void StageMissionControl::OnBeDamge(int damage) {
    // There is no sign check: a negative amount lowers BeHurt while the hit count still rises.
    AddTo(BeHurt, damage);
    AddTo(BeAttackTimes, 1);
    if (!DebugLogShown()) return;
    PrintDebugLog("總受傷害: " + std::to_string(BeHurt));
    PrintDebugLog("受傷次數: " + std::to_string(BeAttackTimes));
}

void StageMissionControl::OnPetDamge(int damage) {
    if (damage < 0) return;
    AddTo(PetHurt, damage);
    PrintDebugLog("妖精總傷害: " + std::to_string(PetHurt));
}

void StageMissionControl::OnPetUseSkill(const std::string& petSkillId) {
    PetSkillTimesMap.Add(petSkillId, 1);
    PrintDebugLog("使用妖精技能次數: " + std::to_string(PetSkillTimes()));
}

void StageMissionControl::OnPetNormalAttack() {
    AddTo(PetNormalAttackTimes, 1);
    PrintDebugLog("妖精自行普攻次數: " + std::to_string(PetNormalAttackTimes));
}

void StageMissionControl::OnPetKillEnemy() {
    AddTo(PetKillEnemyCount, 1);
    PrintDebugLog("妖精殺敵數: " + std::to_string(PetKillEnemyCount));
}

void StageMissionControl::OnTrap(const std::string& trapName) {
    PrintDebugLog("中陷阱: " + trapName);
    AddOnce(TrapList, trapName);
}

void StageMissionControl::OnBreakObject(const std::string& objectName) {
    PrintDebugLog("破壞物件: " + objectName);
    AddOnce(BreakList, objectName);
}

void StageMissionControl::OnDebuff(const std::string& statusId, bool onEnemy) {
    if (!onEnemy) {
        DebuffMap.Add(statusId, 1);
        return;
    }
    const int count = DebuffOnEnemyMap.Add(statusId, 1);
    if (DebugLogShown()) PrintDebugLog("對敵方上狀態: StatusID[" + statusId + "] x " + std::to_string(count));
}

void StageMissionControl::OnUseSkill(const std::string& skillId) {
    const int count = UseSkillMap.Add(skillId, 1);
    PrintDebugLog("使用技能: SkillID[" + skillId + "] x " + std::to_string(count));
}

void StageMissionControl::OnKillEnemy(const std::string& skillId, const std::string& characterId) {
    AddTo(KillEnemyCount, 1);
    PrintDebugLog("總殺敵數: " + std::to_string(KillEnemyCount));
    // Each kill adds 1 to the current second; the window object is null in stages that don't ask
    // for it.
    if (TimeKill) {
        TimeKill->Update(FinishTime, 1);
        PrintDebugLog("限時殺敵, 最大數: " + std::to_string(TimeKill->BestValue));
    }
    const int enemyCount = KillEnemyMap.Add(characterId, 1);
    PrintDebugLog("敵方死亡數: CharacterStaticID[" + characterId + "] x " + std::to_string(enemyCount));
    const int skillCount = SkillKillMap.Add(skillId, 1);
    PrintDebugLog("技能殺敵數: SkillID[" + skillId + "] x " + std::to_string(skillCount));
    LastKillSkillID = skillId;
    PrintDebugLog("最後一擊技能: SkillID[" + skillId + "]");
}

// ---- reads ----

int StageMissionControl::PetSkillTimes() const {
    // Summed in 64 bits because several counts near the int limit would overflow an int before the
    // clamp.
    std::int64_t sum = 0;
    for (const auto& [id, count] : PetSkillTimesMap)
        sum += count;
    return eng::Mathf::ClampToInt(sum);
}

std::string StageMissionControl::TrapListString() const {
    return JoinNames(TrapList);
}

std::string StageMissionControl::BreakListString() const {
    return JoinNames(BreakList);
}

bool StageMissionControl::DebugLogShown() {
    // The switch is tested first, so the device service is asked only when the switch is on.
    return DebugInfoSetting::Instance().ShowStageMissionLog && eng::device::Services::Get().device().IsEditor();
}

void StageMissionControl::PrintDebugLog(const std::string& text) {
    if (!DebugLogShown()) return;
    eng::log::Info("[StageMission] {}", text);
}

} // namespace Game
