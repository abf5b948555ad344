#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Game {

// The statistics of one stage run, made with the battle stage. So far its clock, the revives, the statuses given
// and the damage and kill counts the damage routine reports; the skill counts and the text forms land with the stage
// statistics. A plain object, not a component.
class StageMissionControl {
public:
    // While true, Update may move the clock.
    bool UpdateTime = true;
    // Whole seconds played so far (the stage clock).
    int FinishTime = 0;
    // Revives used in this run.
    int Revive = 0;
    // Damage the main character took, deaths on the player's side, damage dealt to the other side and its kills,
    // and the pet's share of both.
    std::int64_t BeDamage = 0;
    int DeadCount = 0;
    std::int64_t Damage = 0;
    int KillCount = 0;
    std::int64_t PetDamage = 0;
    int PetKillCount = 0;
    // The highest combo count reached.
    int Hit = 0;

    // Statuses put on the player's side and on enemies, counted by status id.
    std::map<std::string, int> DebuffMap;
    std::map<std::string, int> DebuffOnEnemyMap;

    // A status was put on a fighter; `onEnemy` when its camp differs from the main character's.
    void OnDebuff(const std::string& statusId, bool onEnemy) { ++(onEnemy ? DebuffOnEnemyMap : DebuffMap)[statusId]; }

    // FinishTime = the seconds, while UpdateTime holds.
    void Update(int seconds) {
        if (UpdateTime) FinishTime = seconds;
    }
    void OnBeDamge(int damage) { BeDamage += damage; }
    void OnDead(const std::string& /*characterId*/) { ++DeadCount; }
    void OnDamge(int damage) { Damage += damage; }
    void OnKillEnemy(const std::string& /*skillId*/, const std::string& /*characterId*/) { ++KillCount; }
    void OnPetDamge(int damage) { PetDamage += damage; }
    void OnPetKillEnemy() { ++PetKillCount; }
    // The combo counter reached `combo` hits; Hit keeps the highest.
    void OnHIT(int combo) {
        if (combo > Hit) Hit = combo;
    }
};

} // namespace Game
