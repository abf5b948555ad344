#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "stage/data/EasyCharacterInfo.h"

namespace Game {

class CharacterStaticData;
class StarConditionStaticData;

// Counts by text key that keep their keys in the order they were first counted; the statistics' text forms
// ("k:v-k:v") rely on that order. Counts saturate at the 32-bit limits instead of wrapping.
class OrderedCountMap {
public:
    using Entry = std::pair<std::string, int>;

    // The key's count, created at 0 (in last place) when the key is new.
    int& operator[](const std::string& key) {
        // The same key counted again (a hit's status on fighter after fighter) is found without hashing it.
        if (last_ < entries_.size() && entries_[last_].first == key) return entries_[last_].second;
        return Insert(key);
    }
    // Adds to the key's count (created at 0) and returns the new count.
    int Add(const std::string& key, std::int64_t amount);
    // The key's count, 0 for a key never counted.
    int Get(const std::string& key) const;
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    // The pairs in insertion order as key ":" count, joined by "-"; empty for no pairs.
    std::string ToString() const;

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    // The entry counted last (entries are never removed), checked before the index.
    std::size_t last_ = 0;
    int& Insert(const std::string& key);
};

// A counter over a sliding window of whole seconds of the stage clock: finished once the amounts reported in
// `Time` consecutive seconds, ending at the second of a report, add up to `TargetValue`. Frozen once finished.
class TimeCondition {
public:
    // Window length in seconds.
    int Time = 0;
    // Amount that finishes it.
    int TargetValue = 0;
    // Kept with the record; nothing sets or reads it.
    int LastTime = 0;
    // Second of the stage clock -> amount reported in that second.
    std::map<int, int> ValueMap;
    // Best window sum seen.
    int BestValue = 0;
    bool IsFinish = false;

    // Reports an amount in a second and judges the window that ends there.
    void Update(int inTime, int inValue);
};

// The statistics of one stage run, made with the battle stage (and, empty, by code outside a battle that only
// needs start values for the end-of-stage log): deaths on the player's side, the best combo, damage dealt and
// taken, kills by enemy and by skill, skills used, what the pet did, traps touched, objects broken, statuses
// given, and two time windows. Fighters, statuses, traps, breakables, the display and the pet report to it; the
// star conditions, the end-of-stage log, the result screens and the revive rules read it. A plain object, not a
// component; main thread only.
//
// Counters are 32-bit. Every addition is made in 64 bits and saturates at the 32-bit limits, so damage to a
// multi-billion-HP boss reads as the largest count instead of wrapping negative.
class StageMissionControl {
public:
    // Localization keys of the finished and not-finished labels of the star conditions.
    static constexpr const char* ConditionFinishKey = "UI_Stage_ConditionFinish";
    static constexpr const char* ConditionNoFinishKey = "UI_Stage_ConditionNoFinish";

    int AccountLevel = 0;
    // The main character (team slot 0); the other slots are not filled in a stage run.
    std::shared_ptr<EasyCharacterInfo> P1;
    std::shared_ptr<EasyCharacterInfo> P2;
    std::shared_ptr<EasyCharacterInfo> AI1;
    std::shared_ptr<EasyCharacterInfo> AI2;
    // While true, Update may move the clock.
    bool UpdateTime = true;
    // Whole seconds played so far (the stage clock).
    int FinishTime = 0;
    // Deaths of the first team role and of helper roles.
    int Dead = 0;
    int AIDead = 0;
    bool IsAutoFight = false;
    // Revives used in this run.
    int Revive = 0;
    // Highest combo count reached.
    int Hit = 0;
    // Cleared when an AI action removes its quest object.
    bool NotFound = true;
    // Damage dealt to enemies: total, number of events, largest single one.
    int Hurt = 0;
    int AttackTimes = 0;
    int MaxHurt = 0;
    // Damage taken by the main character and the hits taken.
    int BeHurt = 0;
    int BeAttackTimes = 0;
    int PetHurt = 0;
    OrderedCountMap PetSkillTimesMap;
    int PetNormalAttackTimes = 0;
    int PetKillEnemyCount = 0;
    // Distinct names, in the order first seen.
    std::vector<std::string> TrapList;
    std::vector<std::string> BreakList;
    // Statuses put on the player's side and on enemies, counted by status id.
    OrderedCountMap DebuffMap;
    OrderedCountMap DebuffOnEnemyMap;
    OrderedCountMap UseSkillMap;
    std::string LastKillSkillID;
    OrderedCountMap SkillKillMap;
    OrderedCountMap KillEnemyMap;
    int KillEnemyCount = 0;
    // Exist only in stages whose star conditions ask for them.
    std::shared_ptr<TimeCondition> TimeKill;
    std::shared_ptr<TimeCondition> TimeHurt;

    // ---- events ----
    // A fighter of the main character's camp died: counted for the first team role (Dead) and for every helper
    // of that role (AIDead), only while a level is current.
    void OnDead(const std::string& characterId);
    void OnHIT(int combo);
    // Damage dealt to the other side; negative damage is ignored.
    void OnDamge(int damage);
    // Damage the main character took (any sign) and one hit more.
    void OnBeDamge(int damage);
    void OnPetDamge(int damage);
    void OnPetUseSkill(const std::string& petSkillId);
    void OnPetNormalAttack();
    void OnPetKillEnemy();
    // A trap hit the player; each trap name is listed once.
    void OnTrap(const std::string& trapName);
    // An object was broken; each name is listed once.
    void OnBreakObject(const std::string& objectName);
    // A status was put on a fighter; `onEnemy` when its camp differs from the main character's.
    void OnDebuff(const std::string& statusId, bool onEnemy);
    void OnUseSkill(const std::string& skillId);
    void OnKillEnemy(const std::string& skillId, const std::string& characterId);
    // FinishTime = the seconds, while UpdateTime holds.
    void Update(int seconds) {
        if (UpdateTime) FinishTime = seconds;
    }

    // ---- reads ----
    int PetSkillTimes() const;
    std::string UseSkillMapString() const { return UseSkillMap.ToString(); }
    std::string PetUseSkillMapString() const { return PetSkillTimesMap.ToString(); }
    std::string KillEnemyMapString() const { return KillEnemyMap.ToString(); }
    std::string SkillKillMapString() const { return SkillKillMap.ToString(); }
    std::string DebuffMapString() const { return DebuffMap.ToString(); }
    std::string DebuffOnEnemyMapString() const { return DebuffOnEnemyMap.ToString(); }
    std::string TrapListString() const;
    std::string BreakListString() const;
    // Writes "[StageMission] " and the text to the debug log, only inside the editor with the debug switch on.
    static void PrintDebugLog(const std::string& text);
    // Whether PrintDebugLog writes: the lines of the counts taken on every hit and status are made only then.
    static bool DebugLogShown();

    // ---- star conditions (StageStarConditions.cpp) ----
    // The number of the scene's conditions met, with one "1" or "0" per row in table order; -1 and "000" outside
    // a running battle or for a scene without rows.
    int GetStarCount(const std::string& inSceneID, std::string& StarString, bool IsEndGame) const;
    // Judges one row against the statistics now and sets its progress text.
    bool CheckCondition(const StarConditionStaticData& inStaticData, bool IsEndGame,
                        std::string& outProgressString) const;
    // The progress text of one row, judged as during the battle; empty without such a row.
    std::string GetConditionProgressString(const std::string& inSceneID, int inStar) const;
};

} // namespace Game
