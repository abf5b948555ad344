// Damage reception: missile hits worked out into damage records, pet hits, ready-made and direct records.

#include "combat/CharacterDamageControl.h"

#include <exception>
#include <limits>
#include <memory>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/BonusSkillDebugLog.h"
#include "combat/BonusSkillRoll.h"
#include "combat/CharacterBattleCalculate.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "combat/FightCalculator.h"
#include "combat/FlashControl.h"
#include "combat/MissileControl.h"
#include "combat/data/ShelvedAllocator.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "content/RowKey.h"
#include "core/CustomSetting.h"
#include "core/DebugInfoSetting.h"
#include "core/MathHelper.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "presentation/BattleDamageControl.h"
#include "presentation/ComboHitControl.h"
#include "presentation/EffectControl.h"
#include "presentation/SoundControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

namespace {

// The status that guards the main character after a big hit.
constexpr const char* DamageReduceStatusType = "68";

CharacterControl* MainCharacter() {
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

bool IsNetworked(const CharacterControl* fighter) {
    return fighter && fighter->GNetCharacter.Get();
}

// The HP band of a fighter after losing `loss`: 30, 50, 100, or 0 for none.
int HPBand(const CharacterData& data, std::int64_t loss) {
    const double h = static_cast<double>(data.NowHP()) - static_cast<double>(loss);
    const double max = static_cast<double>(data.MaxHP());
    if (h <= 0.3 * max) return 30;
    if (h <= 0.5 * max) return 50;
    if (h < max) return 100;
    return 0;
}

using Conditions = BonusSkillStaticData::ConditionSet;

// The condition bits of the HP bands, worked out once.
struct BandConditions {
    Conditions b30, b50, b100;
};
using B = BonusSkillStaticData;
constexpr BandConditions kSelfBands{B::ConditionBit(B::Condition_OnHP30_Self),
                                    B::ConditionBit(B::Condition_OnHP50_Self),
                                    B::ConditionBit(B::Condition_OnHP100_Self)};
constexpr BandConditions kTargetBands{B::ConditionBit(B::Condition_OnHP30_Target),
                                      B::ConditionBit(B::Condition_OnHP50_Target),
                                      B::ConditionBit(B::Condition_OnHP100_Target)};

// The condition of an HP band (none for band 0).
Conditions BandCondition(int band, const BandConditions& bits) {
    if (band == 30) return bits.b30;
    if (band == 50) return bits.b50;
    if (band == 100) return bits.b100;
    return 0;
}

template <class T> T SaturatingAdd(T a, T b) {
    T out{};
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return out;
}

bool ContainStatus(const CharacterData& data, const std::string& id) {
    for (const auto& [stack, status] : data.StatusMap)
        if (status && status->StatusStaticID == id) return true;
    return false;
}

// The Sound of the effect component on the root of the effect template of that name under the effect folder (empty
// for a missing template or none). Shut hit-effect gates ask this on most hits: the answer is kept, by the effect's
// name, for as long as the loaded template is.
struct KnownSound {
    std::weak_ptr<const eng::Template> source;
    std::string sound;
};
std::unordered_map<std::string, KnownSound>& TemplateSounds() {
    static std::unordered_map<std::string, KnownSound> known;
    return known;
}

const std::string& TemplateSound(const std::string& effectName) {
    static const std::string none;
    if (effectName.empty()) return none;
    using Known = KnownSound;
    auto& known = TemplateSounds();
    if (const auto found = known.find(effectName); found != known.end() && !found->second.source.expired())
        return found->second.sound;
    const auto source = UiAssetLoader::LoadTemplate(EffectControl::EffectFolder + effectName);
    if (!source) return none;
    std::string sound;
    for (const auto& slot : source->root().components) {
        if (slot.typeName != "EffectControl" || !slot.fields) continue;
        const auto field = slot.fields->find("Sound");
        if (field != slot.fields->end() && field->is_string()) sound = field->get<std::string>();
        break;
    }
    Known& entry = known[effectName];
    entry = Known{source, std::move(sound)};
    return entry.sound;
}

// The effect template of that name is loaded and known to have no sound: TemplateSound would answer empty without
// loading anything.
bool KnownSilent(const std::string& effectName) {
    if (effectName.empty()) return true;
    // The entry asked for last is kept by its name: the map never erases one, so it stays where it is.
    static const std::pair<const std::string, KnownSound>* last = nullptr;
    if (!last || !SameRowKey(last->first, effectName)) {
        const auto found = TemplateSounds().find(effectName);
        if (found == TemplateSounds().end()) return false;
        last = &*found;
    }
    return !last->second.source.expired() && last->second.sound.empty();
}

// The attribute row whose bonus skills the fighter rolls (none without one).
const AttributeStaticData* BonusSkillsRow(const CharacterData& data) {
    return data.Attr ? data.Attr->AttributeStaticData() : nullptr;
}

// The conditions the row's bonus skills roll on (none without a row).
Conditions RollsOn(const AttributeStaticData* row) {
    return row ? row->BonusSkillConditions() : 0;
}

// One of the row's bonus skills that `raised` raises is off the fighter's cooldown. A roll without one draws nothing
// and wins nothing, so a hit does not make its event for it: most hits find every raised row still cooling down.
bool AnyRowReady(const AttributeStaticData& row, const CharacterControl& fighter, Conditions raised) {
    std::uint32_t conditions = 0;
    const auto& bonusRows = row.KeptBonusSkillRows(conditions);
    const CharacterSkillControl* skills = fighter.CharacterSkillControl.Get();
    for (const auto& bonus : bonusRows) {
        if (bonus->IsRaisedBy(raised) &&
            (!skills || skills->GetCooldownTime(CharacterSkillControl::CooldownTimeType::BonusSkill, bonus->ID) <= 0))
            return true;
    }
    return false;
}

// One bonus-skill roll of `fighter` against the event (the other side being `other`); each status won goes to
// `buffs` or `others`.
void RollBonusSkills(CharacterControl& fighter, const CharacterControl* other, BonusSkillInfo& info,
                     std::vector<std::string>& buffs, std::vector<std::string>& others) {
    CharacterSkillControl* skills = fighter.CharacterSkillControl.Get();
    auto ready = [skills](const std::string& id) {
        return !skills || skills->GetCooldownTime(CharacterSkillControl::CooldownTimeType::BonusSkill, id) <= 0;
    };
    auto start = [skills](const BonusSkillStaticData& row) {
        if (skills) skills->SetSkillCDTime(CharacterSkillControl::CooldownTimeType::BonusSkill, row.ID);
    };
    // One list of lines for every roll (main thread, and a roll starts no other): none is made and freed per roll.
    static std::vector<std::string> lines;
    lines.clear();
    RollBonusSkillRows(info, ready, start, lines);
    BonusSkillDebugLog::ProcessShowBonusSkillInfo(&fighter, other, info.ResultStatusList, lines);
    for (const auto& status : info.ResultStatusList) {
        if (status) (status->IsBuff ? buffs : others).push_back(status->ID);
    }
}

} // namespace

void CharacterDamageControl::Init() {
    StopAllCoroutines();
    PauseAnimationOverTime = -1;
    IsFreezeTint = false;
    HitShakeTime = 0;
    NowTime = 0;
    CharacterControl = gameObject().GetComponent<Game::CharacterControl>();
}

Game::FlashControl* CharacterDamageControl::FlashControl() {
    // A flash attached to an inactive object wakes only once the object is active, so a miss is remembered only
    // while it is.
    if (!_FlashControl && !(flashMissed_ && gameObject().activeInHierarchy())) {
        _FlashControl = gameObject().GetComponent<Game::FlashControl>();
        flashMissed_ = !_FlashControl && gameObject().activeInHierarchy();
    }
    return _FlashControl.Get();
}

bool CharacterDamageControl::IsPauseAnimation() const {
    return eng::Time::time() <= PauseAnimationOverTime;
}

std::shared_ptr<DamageInfo> CharacterDamageControl::OnMissileHit(MissileControl* missile, eng::Component* proxy) {
    if (!missile) return nullptr;
    // Written into its slot of the ring (the oldest entry once it is full), field by field.
    MissileHit& hit = MissileHits.AddSlot();
    // Reset, not assignment: no reference is made only to be moved in.
    hit.Missile.Reset(missile);
    hit.Proxy.Reset(proxy);
    if (const auto& row = missile->SkillTriggerStaticData) {
        // The slot often held a hit of the same skill: its text is kept then.
        if (!SameRowKey(hit.SkillID, row->SKILL_ID)) hit.SkillID = row->SKILL_ID;
        hit.TriggerIndex = row->INDEX;
    } else {
        hit.SkillID.clear();
        hit.TriggerIndex = 0;
    }
    hit.Time = static_cast<float>(eng::Time::time());
    hit.Outcome.reset();

    Game::CharacterControl* self = CharacterControl.Get();
    if (!self || !self->CharacterData) return nullptr;
    try {
        // Read once for the damage and the trigger's statuses: nothing between them changes the skill or animator
        // state it reads.
        const bool invincible = self->IsInvincibility();
        const SkillStaticData* skill = nullptr;
        auto record = CalculateMissileDamage(*missile, proxy, invincible, skill);
        CalculateMissileStatus(*record, invincible);
        // The record's source is its missile's (a new record names no other): read once for the rest of the hit.
        Game::CharacterControl* source = missile->m_SourceCharacter.Get();
        ProcessBonusSkillMissileHit(*record, skill, source);
        if (!source) record->ShowHitValue = false;
        Game::CharacterControl* target = missile->m_TargetCharacter.Get();
        if (missile->MVsMDamageReduce && source && target && source->Camp != CampEnum::PLAYER_CAMP &&
            target->Camp != CampEnum::PLAYER_CAMP && target == self)
            record->Damage /= 100;
        // The stage's main character, read once for the hit: nothing in the hit sets another.
        Game::CharacterControl* main = MainCharacter();
        if (self == main && !ContainStatus(*self->CharacterData, DamageReduceStatusType)) {
            const double limit =
                PublicVariableStaticData::ReduceStartRate() * static_cast<double>(self->CharacterData->MaxHP());
            const double size =
                record->Damage < 0 ? -static_cast<double>(record->Damage) : static_cast<double>(record->Damage);
            if (size >= limit && self->CharacterStatusControl)
                self->CharacterStatusControl->AddStatusNoNetSync(
                    StatusStaticData::GetStaticData(DamageReduceStatusType), self, nullptr);
        }
        ProcessBattleCalculate(*record, source);
        CalculateMissileRepulseDirection(*missile, *record);
        // Asked of the pointer: no shared copy of the pet is made.
        const bool pet = main && main->CharacterData && main->CharacterData->EquipingPet;
        if (!pet || (record->SourceSkillID != main->CharacterData->PetNormalAttackSkillID() && record->Damage > 1)) {
            const ComboHitControl* combo = ComboHitControl::Instance();
            record->HitCount = (combo ? combo->NowHitCount() : 0) + 1;
        }
        // The AI checks its transfers at once, with the fighter's IsHit set around the check.
        if (Game::FSMAIControl* ai = self->FSMAIControl.Get(); ai && ai->enabled()) ai->OnHit();
        if (Battle::DamageControl* swell = DamageControl.Get()) swell->OnDamage();
        HandToRoom(*record);
        MissileHits.back().Outcome = MissileHitOutcome{record->Damage, record->IsCriticalHit, record->IsMiss};
        ProcessMissileHit(record);
        return record;
    } catch (const std::exception& e) {
        if (self) self->IsHit = false;
        eng::log::Error("{}: missile hit failed: {}", gameObject().name(), e.what());
        return nullptr;
    }
}

std::shared_ptr<DamageInfo> CharacterDamageControl::CalculateMissileDamage(MissileControl& missile,
                                                                           eng::Component* proxy, bool invincible,
                                                                           const SkillStaticData*& skill) {
    Game::CharacterControl* self = CharacterControl.Get();
    auto record = std::allocate_shared<DamageInfo>(ShelvedAllocator<DamageInfo>());
    record->SetSourceMissile(&missile);
    // A new record names no proxy.
    if (proxy) {
        record->SourceCharacterControlProxy.Reset(proxy);
        record->ProxyID = proxy->gameObject().name();
    }

    const auto& trigger = missile.SkillTriggerStaticData;
    // The record took its skill id from this trigger, which keeps the skill's row.
    skill = trigger ? trigger->SkillRow() : record->SkillRow();
    Game::CharacterControl* source = missile.m_SourceCharacter.Get();
    std::span<const std::string> types;
    TypeNumbers numbers;
    if (skill) {
        types = skill->TYPEs();
        numbers = skill->TypeSet();
    }
    std::string element;
    if (source && source->CharacterData && skill && skill->IsOverwriteByCharacter) {
        const auto* row = source->CharacterData->CharacterRow();
        if (row && row->Element != 0) {
            element = std::to_string(row->Element);
            types = {&element, 1};
            numbers = TypeNumbers::OfNumber(row->Element);
        }
    }
    if (self->CharacterData->IsImmunity(types, numbers) || invincible) {
        record->Damage = 0;
        record->IsMiss = true;
    } else if (!trigger || (trigger->DMG_CONSTANT == 0 && trigger->DMG_RATE <= 0 && trigger->DMG_MaxHpRate <= 0)) {
        record->Damage = 0;
    } else if (LevelDesignControl::IsAIPVP() || IsNetworked(self)) {
        record->Damage = 0;
        record->ShowHitValue = false;
    } else if (source && source->CharacterData) {
        FightCalculatorExtraInfo extra;
        extra.SkillRow = skill;
        if (auto* part = dynamic_cast<CharacterControlProxy*>(proxy)) {
            extra.ExtraCriticalRate = part->ExtraCriticalRate;
            extra.ExtraDamageRate = part->DamageRate();
        }
        // The formula's steps go to the debug log only in the editor, with the developer's switch on (the editor
        // asked first: the switch is a service look-up, on every hit); only then is there a list of lines.
        const bool logSteps =
            eng::device::Services::Get().device().IsEditor() && DebugInfoSetting::Instance().ShowDamageCalculate;
        if (!logSteps) {
            FightCalculator::WriteMissileDamage(*self->CharacterData, *source->CharacterData, *trigger, extra, *record);
        } else {
            std::vector<std::string> lines;
            extra.Logs = &lines;
            FightCalculator::WriteMissileDamage(*self->CharacterData, *source->CharacterData, *trigger, extra, *record);
            eng::log::Debug("============================ 詳細戰鬥公式 =============================");
            eng::log::Debug("========{}攻擊{}==========", source->CharacterName(), self->CharacterName());
            for (const auto& line : lines)
                eng::log::Debug("{}", line);
        }
    }
    return record;
}

void CharacterDamageControl::CalculateMissileStatus(DamageInfo& record, bool invincible) {
    Game::CharacterControl* self = CharacterControl.Get();
    const SkillTriggerStaticData* trigger = record.TriggerRow();
    if (invincible || !trigger || IsNetworked(self)) return;
    if (trigger->PROBABILITY < MathHelper::RandomFloat(0.0f, 1.0f)) return;
    for (const auto& id : trigger->StatusList())
        if (!id.empty()) record.SAddTStatusIDList.push_back(id);
}

void CharacterDamageControl::ProcessBonusSkillMissileHit(DamageInfo& record, const SkillStaticData* skill,
                                                         Game::CharacterControl* source) {
    Game::CharacterControl* self = CharacterControl.Get();
    if (IsNetworked(self) || !source || !source->CharacterData || !skill) return;
    // What each side's bonus skills roll on: the conditions neither side has are not worked out (the HP band), and
    // a side whose conditions the hit raises none of does not roll.
    const AttributeStaticData* attackerRow = BonusSkillsRow(*source->CharacterData);
    const AttributeStaticData* targetRow = BonusSkillsRow(*self->CharacterData);
    const Conditions attackerRolls = RollsOn(attackerRow);
    const Conditions targetRolls = RollsOn(targetRow);
    Conditions attacker = B::ConditionBit(B::Condition_Hit);
    Conditions target = B::ConditionBit(B::Condition_OnHit);
    if (record.IsCriticalHit) {
        attacker |= B::ConditionBit(B::Condition_Critical);
        target |= B::ConditionBit(B::Condition_OnCritical);
    }
    constexpr Conditions kBands =
        kSelfBands.b30 | kSelfBands.b50 | kSelfBands.b100 | kTargetBands.b30 | kTargetBands.b50 | kTargetBands.b100;
    if (((attackerRolls | targetRolls) & kBands) != 0) {
        const int band = HPBand(*self->CharacterData, record.Damage);
        attacker |= BandCondition(band, kTargetBands);
        target |= BandCondition(band, kSelfBands);
    }
    attacker &= attackerRolls;
    target &= targetRolls;
    // A side raising some of its conditions has its row. A roll only sets cooldowns, never ends one: the target's
    // answer holds after the attacker's roll.
    if (attacker != 0 && !AnyRowReady(*attackerRow, *source, attacker)) attacker = 0;
    if (target != 0 && !AnyRowReady(*targetRow, *self, target)) target = 0;
    if ((attacker | target) == 0) return;
    // One event for both sides' rolls of the skill; a skill that takes the type of its fighter's element has the
    // target's element for the target's roll.
    BonusSkillInfo event = BonusSkillInfo::CreateBySkill(attacker != 0 ? source->CharacterData : self->CharacterData,
                                                         *skill, attacker != 0 ? attacker : target);
    if (attacker != 0) {
        RollBonusSkills(*source, self, event, record.SAddSStatusIDList, record.SAddTStatusIDList);
        if (target == 0) return;
        if (skill->IsOverwriteByCharacter)
            event = BonusSkillInfo::CreateBySkill(self->CharacterData, *skill, target);
        else
            event.SetSource(self->CharacterData, target);
    }
    RollBonusSkills(*self, source, event, record.TAddTStatusIDList, record.TAddSStatusIDList);
}

void CharacterDamageControl::ProcessBattleCalculate(const DamageInfo& record, Game::CharacterControl* source) {
    auto* stage = BattleStageControl::Instance();
    if (!stage || !stage->IsBattleCalculate) return;
    auto& own = CharacterControl->CharacterBattleCalculate();
    own.HitByCount = SaturatingAdd(own.HitByCount, 1);
    if (record.IsCriticalHit) own.CriticalByCount = SaturatingAdd(own.CriticalByCount, 1);
    if (!source) return;
    auto& theirs = source->CharacterBattleCalculate();
    theirs.HitCount = SaturatingAdd(theirs.HitCount, 1);
    if (record.IsCriticalHit) {
        theirs.CriticalDmgAvg = static_cast<float>(
            (static_cast<double>(theirs.CriticalDmgAvg) * theirs.CriticalCount + static_cast<double>(record.Damage)) /
            (static_cast<double>(theirs.CriticalCount) + 1));
        theirs.CriticalCount = SaturatingAdd(theirs.CriticalCount, 1);
    }
    theirs.總傷害 = SaturatingAdd(theirs.總傷害, record.Damage);
}

void CharacterDamageControl::CalculateMissileRepulseDirection(const MissileControl& missile, DamageInfo& record) {
    const eng::Vector3 missilePosition = missile.transform().position();
    if (missile.IsAttract) {
        record.HitForce = {missilePosition.x, 0, missilePosition.z};
        return;
    }
    eng::Vector3 direction =
        missile.IsRotationRepulseDirection ? missile.transform().forward() : transform().position() - missilePosition;
    direction.y = 0;
    float factor = 1;
    if (missile.IsRepulseFalloff) factor = 1.0f / std::max(direction.Magnitude(), 1.0f);
    record.HitForce =
        direction.SqrMagnitude() > 0 ? direction.Normalized() * missile.RepulseForce * factor : eng::Vector3{};
}

void CharacterDamageControl::ProcessMissileHit(const std::shared_ptr<DamageInfo>& record) {
    MissileControl* missile = record->SourceMissile();
    if (missile && missile->IsNeedPauseAnimation) {
        Game::CharacterControl* source = missile->m_SourceCharacter.Get();
        if (source && source->CharacterSkillControl) {
            source->CharacterSkillControl->StartHitPause(missile->HitPauseTime);
            if (CharacterControl->CharacterSkillControl)
                CharacterControl->CharacterSkillControl->StartHitPause(missile->HitPauseTime);
        }
    }
    ProcessOnHitEffect(*record);
    CoProcessDamage(record, true);
}

bool CharacterDamageControl::CheckHitEffect(const std::string& effectTemplate) const {
    if (!lastGate_ || !SameRowKey(lastGate_->first, effectTemplate)) {
        const auto found = m_EffectHitCharacterTimeMap.find(effectTemplate);
        if (found == m_EffectHitCharacterTimeMap.end()) return true;
        lastGate_ = &*found;
    }
    return lastGate_->second <= static_cast<float>(eng::Time::time());
}

void CharacterDamageControl::ProcessOnHitEffect(const DamageInfo& record) {
    Game::CharacterControl* self = CharacterControl.Get();
    MissileControl* missile = record.SourceMissile();
    if (!self || record.IsMiss || !missile || missile->ExplosionEffectPrefab.empty()) return;
    // The missile names its effects; their templates are under the effect folder.
    const std::string& effectName = record.IsCriticalHit && !missile->CriticalExplosionEffectPrefab.empty()
                                        ? missile->CriticalExplosionEffectPrefab
                                        : missile->ExplosionEffectPrefab;
    // One template shows on one fighter at most every ExplosionEffectInterval seconds, and one missile makes at
    // most MaxEffectCountPerMissile effects; past the gate only the effect's sound plays, and only where effects
    // show. The gate is asked first (most hits find it shut): a shut gate whose effect is known to have no sound
    // does nothing whatever the settings say, so they are not asked.
    const bool shut =
        missile->NowEffectCount >= MaxEffectCountPerMissile || !CheckHitEffect(missile->ExplosionEffectPrefab);
    if (shut && KnownSilent(effectName)) return;
    CustomSetting settings;
    if (!settings.CanShowEffect(self) || !settings.CanShowEffect(missile->m_SourceCharacter.Get())) return;
    if (shut) {
        const std::string& sound = TemplateSound(effectName);
        if (!sound.empty()) SoundControl::PlaySound(sound, &gameObject());
        return;
    }
    ++missile->NowEffectCount;

    const eng::Vector3 away =
        record.HitForce.SqrMagnitude() > 0 ? record.HitForce.Normalized() * -1.0f : eng::Vector3{};
    const eng::Quaternion rotation =
        away.x == 0 ? eng::Quaternion{} : eng::Quaternion::LookRotation(eng::Vector3{away.x, 0, away.z});
    const eng::Vector3 missilePosition = missile->transform().position();
    eng::Vector3 position = missilePosition;
    if (!missile->IsHitEffectRefrenceMissile && !IsHitEffectOnMissle) {
        const eng::Vector3 own = transform().position();
        position = eng::Vector3{own.x, missilePosition.y, own.z} +
                   (rotation * eng::Vector3::forward) * (self->Radius() * 0.75f);
    }

    const float now = static_cast<float>(eng::Time::time());
    EffectControl* effect = missile->GetCacheExplosionEffect(position, rotation);
    if (!effect) {
        eng::GameObject* made =
            EffectControl::CreateEffectByPrefab(EffectControl::EffectFolder + effectName, position, rotation, nullptr);
        effect = made ? made->GetComponent<EffectControl>() : nullptr;
    }
    if (effect) {
        // Only the first hit effect of a missile in a frame is heard.
        if (missile->IsNowUpdateHit)
            effect->StopAudio();
        else
            missile->IsNowUpdateHit = true;
        effect->SetExplosionCache(missile);
        effect->ScaleParticle(self->EffectScale, self->ModelScale);
        m_EffectHitCharacterTimeMap[missile->ExplosionEffectPrefab] = now + ExplosionEffectInterval;
    }
    if (!self->HitEffect.empty() && CheckHitEffect(self->HitEffect)) {
        EffectControl::CreateHitEffect(self->HitEffect, position, rotation, *self);
        m_EffectHitCharacterTimeMap[self->HitEffect] = now + HitEffectInterval;
    }
}

void CharacterDamageControl::HandToRoom(const DamageInfo& record) {
    Game::GNetCharacter* net = CharacterControl ? CharacterControl->GNetCharacter.Get() : nullptr;
    if (GNetSkillCharacter* skills = NetSkillCharacterOf(net)) skills->OnDamage(record);
}

void CharacterDamageControl::OnPetHit(Game::CharacterControl* source, int damage) {
    Game::CharacterControl* self = CharacterControl.Get();
    if (!self || self->IsRemotePlayer()) return;
    auto record = std::make_shared<DamageInfo>();
    record->Damage = damage;
    record->SetSourceCharacter(source);
    record->ShowHitValue = true;
    if (LevelDesignControl::IsAIPVP() || IsNetworked(self)) {
        record->Damage = 0;
        record->ShowHitValue = false;
    }
    try {
        CoProcessDamage(record, true);
        HandToRoom(*record);
    } catch (const std::exception& e) {
        eng::log::Error("{}: pet hit failed: {}", gameObject().name(), e.what());
    }
}

void CharacterDamageControl::ProcessDamage(std::shared_ptr<DamageInfo> record, bool showHitText) {
    if (record) CoProcessDamage(std::move(record), showHitText);
}

void CharacterDamageControl::DirectDamage(std::shared_ptr<DamageInfo> record, bool showHitText) {
    if (!record) return;
    CoProcessDamage(record, showHitText);
    HandToRoom(*record);
}

void CharacterDamageControl::StopAllCollectEffect() {
    for (const auto& [name, effect] : CacheCollectSkillEffectMap)
        if (EffectControl* live = effect.Get()) eng::Destroy(&live->gameObject());
}

void CharacterDamageControl::Start() {
    DamageControl = gameObject().GetComponent<Battle::DamageControl>();
}

void CharacterDamageControl::OnDestroy() {
    for (const auto& effect : CacheHitEffects)
        if (EffectControl* live = effect.Get()) eng::Destroy(&live->gameObject());
    for (const auto& [name, effect] : CacheCollectSkillEffectMap)
        if (EffectControl* live = effect.Get()) eng::Destroy(&live->gameObject());
    CacheHitEffects.clear();
    CacheCollectSkillEffectMap.clear();
}

void CharacterDamageControl::DamageFreeze() {
    IsFreezeTint = true;
    for (Game::FlashControl* flash : gameObject().GetComponentsInChildren<Game::FlashControl>(true))
        flash->Freeze();
}

void CharacterDamageControl::OnStatusHit(const std::shared_ptr<StatusData>& status) {
    Game::CharacterControl* self = CharacterControl.Get();
    if (!self || !self->CharacterData || !status || self->IsRemotePlayer() || IsNetworked(self) ||
        LevelDesignControl::IsAIPVP())
        return;
    Game::CharacterControl* source = status->SourceCharacter.Get();
    if (!source) return;
    auto record = std::make_shared<DamageInfo>();
    record->IsBUFF = status->IsBUFF();
    record->SetSourceStatus(status);
    try {
        record->Damage =
            FightCalculator::CalculatStatusDamage(*self->CharacterData, source->CharacterData.get(), *status);
        ProcessBonusSkillHpCondition(*status, *record);
        CoProcessDamage(record, true);
    } catch (const std::exception& e) {
        eng::log::Error("{}: status tick failed: {}", gameObject().name(), e.what());
    }
}

void CharacterDamageControl::ProcessBonusSkillHpCondition(const StatusData& status, DamageInfo& record) {
    Game::CharacterControl* self = CharacterControl.Get();
    const auto row = status.StatusStaticData();
    if (record.Damage == 0 || !self || !self->CharacterData || !row) return;
    const int band = HPBand(*self->CharacterData, record.IsBUFF ? -record.Damage : record.Damage);
    const Conditions own = BandCondition(band, kSelfBands);
    Game::CharacterControl* source = status.SourceCharacter.Get();
    BonusSkillInfo event = BonusSkillInfo::CreateByStatus(self->CharacterData, *row, own);
    RollBonusSkills(*self, source, event, record.TAddTStatusIDList, record.TAddSStatusIDList);
    if (!source || !source->CharacterData) return;
    event.SetSource(source->CharacterData, BandCondition(band, kTargetBands));
    RollBonusSkills(*source, self, event, record.SAddSStatusIDList, record.SAddTStatusIDList);
}

void CharacterDamageControl::ProcessBonusSkillOnHitForce(DamageInfo& record) {
    Game::CharacterControl* self = CharacterControl.Get();
    Game::CharacterControl* source = record.GetSourceCharacter();
    const SkillStaticData* skill = record.SkillRow();
    if (!self || !self->CharacterData || !source || !skill) return;
    BonusSkillInfo event = BonusSkillInfo::CreateBySkill(
        self->CharacterData, *skill, BonusSkillStaticData::ConditionBit(BonusSkillStaticData::Condition_OnHitFly));
    RollBonusSkills(*self, source, event, record.TAddTStatusIDList, record.TAddSStatusIDList);
}

} // namespace Game
