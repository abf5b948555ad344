// The wave's monsters: creating the spawn points' fighters, collecting, spawning, reviving, initialising and
// counting them.
#include <exception>
#include <numeric>

#include "account/model/AccountManager.h"
#include "challenges/data/WorldBossData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MathHelper.h"
#include "core/model/GameControl.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/DoorControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/MonsterBornControl.h"
#include "stage/StageEntry.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

// Compares by object, not by name, and keeps the order of the list. Because of this check, a
// second run of ProcessPrefabLink still leaves one entry per wave in the lists of triggers, doors
// and transfer points.
void AddOnce(std::vector<eng::Ref<WaveControl>>& list, WaveControl* wave) {
    for (const auto& held : list)
        if (held.Get() == wave) return;
    list.emplace_back(wave);
}

// Switches direct children only; the wave's own object keeps its state, and deeper objects keep
// their own flag and follow through the hierarchy.
void SetChildrenActive(eng::GameObject& parent, bool active) {
    for (eng::GameObject* child : parent.Children())
        child->SetActive(active);
}

// Inactive counts as down, so a monster that BornLimit held back is also a candidate for a revival
// pass. IsAllMonsterDead is stricter and asks for IsDead alone.
bool IsDownOrHidden(const CharacterControl& fighter) {
    return fighter.IsDead() || !fighter.gameObject().activeInHierarchy();
}

bool EffectsShown() {
    GameControl* client = GameControl::Existing();
    return client && client->CustomSetting && client->CustomSetting->IsShowEffect();
}

} // namespace

// ---- creating and collecting ----

eng::Routine WaveControl::ProcessPrefabLink() {
    // Both lists are rebuilt from nothing, so a repeated run does not keep fighters of an earlier
    // one.
    MonsterList.clear();
    leftOut_.clear();
    SetChildrenActive(gameObject(), true);

    // The points are gathered as Refs before the loop, because the loop waits between points and
    // destroys them as it goes; a point that vanishes meanwhile reads as null and is skipped.
    std::vector<eng::Ref<MonsterBornControl>> points;
    for (MonsterBornControl* point : gameObject().GetComponentsInChildren<MonsterBornControl>(false))
        points.emplace_back(point);
    for (const auto& entry : points) {
        MonsterBornControl* point = entry.Get();
        if (!point) continue;
        // Shared with the callback, which holds its own reference, so the list stays valid for the
        // callback even if this routine is stopped during the wait.
        auto created = std::make_shared<std::vector<eng::Ref<eng::GameObject>>>();
        eng::Routine create = point->CreateCharacterByLinkSetting(MonsterIsDropItem, [created](auto objects) {
            for (eng::GameObject* object : objects)
                created->emplace_back(object);
        });
        co_yield std::move(create);
        // Looked up again because the point may have been destroyed while the routine waited.
        point = entry.Get();
        if (!point) continue;
        // Only the first created object is taken as the fighter. It moves under the wave before
        // the point is destroyed, which also lets the collection below find it. If nothing was
        // created, the point stays and the failure is logged.
        eng::GameObject* main = created->empty() ? nullptr : (*created)[0].Get();
        if (main) {
            main->SetParent(&gameObject(), false);
            eng::Destroy(point->gameObject());
        } else {
            eng::log::Error("'{}' create character failed! (spawn point {})",
                            point->LoadName(true, std::to_string(point->CharacterStaticID)),
                            point->gameObject().Path());
        }
    }

    // Collects whatever fighters are under the wave by now, both those just created and those
    // placed there directly.
    for (CharacterControl* fighter : gameObject().GetComponentsInChildren<CharacterControl>(false)) {
        // A fighter without a character row would never have data, never count as dead and keep the wave from
        // clearing: it is left out of the wave, hidden.
        if (!CharacterStaticData::GetStaticData(fighter->CharacterStaticID)) {
            eng::log::Error("wave {}: fighter '{}' has no character row '{}'; left out of the wave, hidden",
                            gameObject().name(), fighter->gameObject().Path(), fighter->CharacterStaticID);
            fighter->gameObject().SetActive(false);
            // Remembered because CoInitAllMonster activates all children again and has to hide
            // these a second time.
            leftOut_.emplace_back(&fighter->gameObject());
            continue;
        }
        MonsterList.emplace_back(fighter);
        InitMonster(fighter, false);
        fighter->SetVisible(true);
    }
    // InitMonster has switched each fighter on, so everything is hidden here until
    // CoInitAllMonster brings the wave out.
    SetChildrenActive(gameObject(), false);

    // Links the other way round: each trigger, door and transfer point named by this wave gets the
    // wave in its own TriggerWaveList.
    for (const auto& entry : TriggerList)
        if (TriggerEventControl* trigger = entry.Get()) AddOnce(trigger->TriggerWaveList, this);
    for (const auto& entry : DoorList)
        if (DoorControl* door = entry.Get()) AddOnce(door->TriggerWaveList, this);
    for (const auto& entry : TransferPointList)
        if (TransferPointControl* point = entry.Get()) AddOnce(point->TriggerWaveList, this);
}

// ---- spawning and revival ----

eng::Routine WaveControl::CoInitAllMonster() {
    // The children go on first and each fighter is then switched off by itself. That leaves the
    // parents active, so a fighter appears as soon as its own object is activated in InitMonster.
    SetChildrenActive(gameObject(), true);
    for (const auto& entry : leftOut_)
        if (eng::GameObject* object = entry.Get()) object->SetActive(false);
    for (const auto& entry : MonsterList)
        if (CharacterControl* fighter = entry.Get()) fighter->gameObject().SetActive(false);
    const int count = static_cast<int>(MonsterList.size());
    if (count == 0) co_return;

    // Draws indices without replacement, so each monster comes up exactly once. With three
    // monsters the pool is {0,1,2}; drawing position 1 gives order {1} and pool {0,2}, and drawing
    // position 1 again gives order {1,2}.
    std::vector<int> pool(static_cast<std::size_t>(count));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        const int at = MathHelper::Generator().Range(0, static_cast<int>(pool.size()));
        order.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    // Zero spawns nothing and a limit above the count spawns everyone. As the order is random, a
    // limit of 2 with five monsters picks a random pair.
    const int toSpawn = BornLimit < 0 ? count : BornLimit;
    eng::Quaternion rotation = eng::Quaternion::identity;
    for (int i = 0; i < count && i < toSpawn; ++i) {
        // The indices belong to the list as counted above, so MonsterList must not be compacted,
        // as IsAllMonsterDead does, before this loop ends.
        const eng::Ref<CharacterControl> fighter = MonsterList[static_cast<std::size_t>(order[i])];
        co_yield PlaceMonster(fighter.Get(), rotation, 1, 3);
        // The pause varies per monster: a BornInterval of 2 waits between 2.1 and 2.5 seconds. At
        // 0 there is no pause, not even the random part.
        if (BornInterval > 0) co_yield eng::WaitSeconds{BornInterval + MathHelper::Generator().Range(0.1f, 0.5f)};
        // The wave can be stopped during the waits above; the monsters not yet placed then stay
        // hidden.
        if (!WaveEnable) {
            StopWave();
            co_return;
        }
    }
}

eng::Routine WaveControl::PlaceMonster(CharacterControl* inCharacter, eng::Quaternion& ioRotation, float inMinDistance,
                                       float inMaxDistance) {
    // Turned before the null check, so a missing fighter still uses up its place. The first
    // fighter stands at 60 degrees, the sixth at 360, and the seventh shares the angle of the
    // first.
    ioRotation = ioRotation * eng::Quaternion::AngleAxis(60, eng::Vector3::up);
    // A Ref instead of the raw pointer, since the fighter may be destroyed during the load or the
    // effect; it is tested again after each wait.
    const eng::Ref<CharacterControl> fighter(inCharacter);
    if (!fighter) co_return;
    // In place, the fighter's present position becomes its birth position. Otherwise it goes on
    // the ring around the reference object, and without a reference BornPosition stays as it was.
    if (InSituBorn) {
        fighter->BornPosition = fighter->transform().position();
    } else if (eng::GameObject* reference = BornPositionReference.Get()) {
        const eng::Transform& centre = reference->transform();
        const float distance = MathHelper::Generator().Range(inMinDistance, inMaxDistance);
        fighter->BornPosition = centre.position() + (ioRotation * centre.forward()) * distance;
    }
    // The effect plays for BornEffectTime before the fighter is initialised. If effects are off or
    // the load yields nothing, the fighter is initialised without that delay.
    if (!fighter->BornEffect.empty() && EffectsShown()) {
        auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
        if (FileSystem* files = FileSystem::Instance()) {
            eng::Routine load = files->CoLoadGameObjectAsync(
                fighter->BornEffect, [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
            co_yield std::move(load);
        }
        if (*loaded && fighter) {
            eng::GameObject* effect = FileSystem::InstantiateObject(loaded->get());
            if (effect) {
                if (!fighter->BornSoundName.empty()) SoundControl::PlaySound(fighter->BornSoundName, nullptr);
                effect->transform().SetPosition(fighter->BornPosition + fighter->BornEffectOffset);
                co_yield eng::WaitSeconds{fighter->BornEffectTime};
            }
        }
    }
    if (fighter) InitMonster(fighter.Get(), true);
}

void WaveControl::PrcoessReviveMonster() {
    std::vector<eng::Ref<CharacterControl>> down;
    for (const auto& entry : MonsterList)
        if (CharacterControl* fighter = entry.Get(); fighter && IsDownOrHidden(*fighter)) down.emplace_back(fighter);
    // With StartReviveDeadCount at 3, two monsters down start nothing and three start a pass.
    // Without unlimited revival the threshold is ignored.
    if (IsUnlimitedRevive && static_cast<int>(down.size()) < StartReviveDeadCount) return;
    StartCoroutine(CoReviveMonster(std::move(down)));
}

eng::Routine WaveControl::CoReviveMonster(std::vector<eng::Ref<CharacterControl>> inList) {
    // The cap applies per pass and takes the first entries in list order, not random ones: a
    // BornLimit of 2 with five down revives the first two.
    const std::size_t limit = BornLimit >= 0 ? static_cast<std::size_t>(BornLimit) : inList.size();
    const std::size_t count = std::min(limit, inList.size());
    eng::Quaternion rotation = eng::Quaternion::identity;
    for (std::size_t i = 0; i < count; ++i) {
        co_yield PlaceMonster(inList[i].Get(), rotation, 0, 2);
        if (!WaveEnable) {
            StopWave();
            co_return;
        }
    }
}

// ---- one fighter ----

void WaveControl::InitMonster(CharacterControl* inCharacter, bool IsStartAI) {
    Game::LevelDesignControl* design = LevelDesign.Get();
    // Also keeps a spawn or revival still under way from bringing a monster back after the final
    // wave is over.
    if (!inCharacter || (design && design->IsFinalWaveOver)) return;
    if (!CharacterStaticData::GetStaticData(inCharacter->CharacterStaticID)) return;
    // An exception from one fighter is logged and ends here, so the spawning routine goes on with
    // the next; the steps already done on that fighter remain.
    try {
        inCharacter->gameObject().SetActive(true);
        // New data on every call, so a revived fighter carries nothing over from its former life.
        // Init must come before the resets below, which work on the initialised fighter.
        auto data = std::make_shared<CharacterData>();
        data->Init(inCharacter->CharacterStaticID);
        inCharacter->Init(data, Camp, true);
        inCharacter->WaveControl.Reset(this);
        if (eng::GameObject* shadow = inCharacter->ShadowsEffect.Get()) shadow->SetActive(true);
        inCharacter->ResetModel();
        inCharacter->FSMAIUseOnceFlag.clear();
        inCharacter->Rotation(inCharacter->m_Rotation, true);
        inCharacter->ResetHP();
        inCharacter->ResetSpeed();
        inCharacter->transform().SetPosition(inCharacter->BornPosition);
        // A sub-character fastened to a bone of its host goes back onto the bone.
        inCharacter->ResetSubCharacter();

        BattleStageControl* stage = BattleStageControl::Instance();
        if (inCharacter->IsBoss) {
            BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
            // The first boss keeps the HUD; a later one does not replace it while it is set.
            if (hud && !hud->Boss) hud->SetBoss(inCharacter);
            const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
            GameControl* client = GameControl::Existing();
            const auto row = level ? level->StaticData() : nullptr;
            const auto boss = row && client ? ClientServices::Current().Get<ChallengeLinks>().WorldBossOf(
                                                  row.get(), client->AccountManager.get())
                                            : nullptr;
            // Runs after ResetHP so that the reset does not overwrite these values. With a maximum
            // of 1000 and 300 damage recorded, the boss enters with 700.
            if (boss && boss->Info) {
                const WorldBossInfo& info = *boss->Info;
                data->DirectSetDynamicMaxHP(info.BossMaxHP());
                data->DirectSetHP(info.BossMaxHP() - info.Damage);
            }
        }
        if (inCharacter->IsSetEnterState)
            if (Game::CharacterAnimatorControl* animator = inCharacter->CharacterAnimatorControl()) animator->Enter();
        AssetBundleControl::ResetShader(&inCharacter->gameObject());

        // Skipped when ProcessPrefabLink prepares the fighters. On a spawn or revival the callback
        // comes first, then each AI's old coroutines are stopped before StartAI, so a revived
        // fighter does not run two sets.
        if (IsStartAI) {
            if (stage && stage->MonsterBornCallback) stage->MonsterBornCallback(inCharacter);
            for (FSMAIControl* ai : inCharacter->gameObject().GetComponentsInChildren<FSMAIControl>(false)) {
                ai->StopAllCoroutines();
                ai->CoroutineManager.StopAllCoroutine();
                ai->StartAI();
            }
        }
    } catch (const std::exception& error) {
        eng::log::Error("wave {}: initialising '{}' failed: {}", gameObject().name(), inCharacter->gameObject().name(),
                        error.what());
    }
}

// ---- counts ----

int WaveControl::GetDeadCount() const {
    // Empty entries are not counted. Of five fighters with one dead and two hidden, the result is
    // 3.
    int dead = 0;
    for (const auto& entry : MonsterList)
        if (const CharacterControl* fighter = entry.Get(); fighter && IsDownOrHidden(*fighter)) ++dead;
    return dead;
}

int WaveControl::GetLiveCount() const {
    return static_cast<int>(MonsterList.size()) - GetDeadCount();
}

bool WaveControl::IsAllMonsterDead() {
    // Must come before the loop, which dereferences the entries without a check.
    std::erase_if(MonsterList, [](const eng::Ref<CharacterControl>& entry) { return !entry; });
    for (const auto& entry : MonsterList)
        if (!entry->IsDead()) return false;
    return true;
}

} // namespace Game
