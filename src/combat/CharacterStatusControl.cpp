#include "combat/CharacterStatusControl.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <set>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillInfo.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/BonusSkillDebugLog.h"
#include "combat/BonusSkillRoll.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/FlashControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "content/RowKey.h"
#include "content/TableGeneration.h"
#include "core/CustomSetting.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/ChangeModelHelper.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetStatusCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
using Limit = StatusAnimationLimitType;

// Bonus-skill conditions a status raises on its receiver.
constexpr const char* ConditionOnStatus = "12";
constexpr const char* ConditionOnDizzy = "3";
constexpr const char* ConditionOnFreeze = "4";
constexpr const char* ConditionOnCurse = "7";

void DestroyKept(std::map<std::string, eng::Ref<eng::GameObject>>& map, const std::string& stackType) {
    // Most fighters keep no effects: every status that takes hold asks both maps.
    if (map.empty()) return;
    const auto it = map.find(stackType);
    if (it == map.end()) return;
    if (eng::GameObject* effect = it->second.Get()) eng::Destroy(effect);
    map.erase(it);
}

void DestroyAll(std::map<std::string, eng::Ref<eng::GameObject>>& map) {
    for (auto& [stackType, effect] : map)
        if (eng::GameObject* object = effect.Get()) eng::Destroy(object);
    map.clear();
}

std::optional<float> ReadFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void ScaleToFighter(eng::GameObject* effect, const Game::CharacterControl& fighter) {
    if (auto* control = effect ? effect->GetComponent<EffectControl>() : nullptr)
        control->ScaleParticle(fighter.ParticleScale(), fighter.ModelScale);
}
} // namespace

void CharacterStatusControl::Init() {
    StopAllCoroutines();
    DestroyAll(EffectMap);
    DestroyAll(FairyEffectMap);
    canMove_ = true;
    canUseSkill_ = true;
    isPauseAnimator_ = false;
}

void CharacterStatusControl::OnDestroy() {
    DestroyAll(EffectMap);
    DestroyAll(FairyEffectMap);
}

// ---- adding ----

bool CharacterStatusControl::AddStatusWithNetSync(const std::shared_ptr<StatusData>& status) {
    if (!AddStatusNoNetSync(status)) return false;
    Game::CharacterControl* fighter = Fighter();
    if (fighter && fighter->GNetCharacter && fighter->GNetCharacter->NetStatusCharacter)
        fighter->GNetCharacter->NetStatusCharacter->OnAddStatus(*status);
    return true;
}

bool CharacterStatusControl::AddStatusNoNetSync(const std::shared_ptr<StatusStaticData>& row,
                                                Game::CharacterControl* source, const SkillStaticData* skill) {
    if (!row) return false;
    // Both arms lvalues, so the skill id is not copied into a temporary first.
    static const std::string noSkill;
    const std::string& skillId = skill ? skill->ID : noSkill;
    // Most statuses a hit gives gain the record held in their slot a stack, which would take only the end time of a
    // record of their own: none is made for them.
    Game::CharacterControl* fighter = Fighter();
    if (fighter && fighter->CharacterData)
        if (const auto slot = fighter->CharacterData->StackedSlot(*row); slot.heldRow)
            // The giver as the record's reference to it would read it: none once it is destroyed.
            return AcceptStack(slot, row, source && source->IsAlive() ? source : nullptr, skillId);
    // The record is made of the row, which is its id's row: the steps below take it without asking the record.
    return Accept(StatusData::Make(eng::Ref<Game::CharacterControl>(source), row, skillId), *row);
}

bool CharacterStatusControl::AddStatusNoNetSync(const std::shared_ptr<StatusData>& status) {
    if (!status) return false;
    const StatusStaticData* row = status->StatusRow();
    if (!row) {
        eng::log::Error("{}{}", NotExistStatusError, status->StatusStaticID);
        return false;
    }
    return Accept(status, *row);
}

bool CharacterStatusControl::Accepts(const StatusStaticData& row, Game::CharacterControl* source, float& rate,
                                     float& duration, const StatusStackSlot* slot) {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter || !fighter->CharacterData) return false;
    if (!row.IsBuff && fighter->IsInvincibility()) return false;
    const CharacterData* sourceData = source ? source->CharacterData.get() : nullptr;
    // The stack's slot names the held record's row: the formula does not look it up again.
    const bool accepted =
        slot ? FightCalculator::AcceptStatus(*fighter->CharacterData, sourceData, row, slot->heldRow, rate, duration)
             : FightCalculator::AcceptStatus(*fighter->CharacterData, sourceData, row, rate, duration);
    if (!accepted) {
        const std::string notice = LocalizationText::GetFormat(ImmunityTipsKey, row.ShowTextString());
        if (source && source != fighter && fighter->CharacterData->IsPlayer() && BattleStageControl::Instance())
            ShowHitText(notice);
        return false;
    }
    return true;
}

void CharacterStatusControl::CountDebuff(const std::string& statusId) {
    Game::CharacterControl* fighter = Fighter();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->MainPlayerControl && stage->StageMissionControl)
        stage->StageMissionControl->OnDebuff(statusId, fighter->Camp != stage->MainPlayerControl->Camp);
}

bool CharacterStatusControl::Accept(const std::shared_ptr<StatusData>& status, const StatusStaticData& row) {
    float rate = 1;
    float duration = 0;
    if (!Accepts(row, status->SourceCharacter.Get(), rate, duration)) return false;
    status->DamageRate = rate;
    status->EndTime = static_cast<float>(eng::Time::time() + duration);
    CountDebuff(status->StatusStaticID);
    DirectAdd(status, row);
    return true;
}

bool CharacterStatusControl::AcceptStack(const StatusStackSlot& slot, const std::shared_ptr<StatusStaticData>& row,
                                         Game::CharacterControl* source, const std::string& skillId) {
    float rate = 1;
    float duration = 0;
    if (!Accepts(*row, source, rate, duration, &slot)) return false;
    const float endTime = static_cast<float>(eng::Time::time() + duration);
    CountDebuff(row->ID);
    Game::CharacterControl* fighter = Fighter();
    if (!BattleStageControl::Instance() || !fighter || !fighter->CharacterData) return true;
    CharacterData& data = *fighter->CharacterData;
    const std::int64_t before = data.HP;
    std::shared_ptr<StatusData> held;
    if (const StatusStaticData* heldRow = data.AddStack(slot, *row, endTime, held)) {
        Applied(held, *heldRow, before);
        return true;
    }
    // The slot changed since it was asked: the status is added with a record of its own, as it took hold.
    auto status = StatusData::Make(eng::Ref<Game::CharacterControl>(source), row, skillId);
    status->DamageRate = rate;
    status->EndTime = endTime;
    DirectAdd(std::move(status), *row);
    return true;
}

void CharacterStatusControl::DirectAddStatus(std::shared_ptr<StatusData> status) {
    Game::CharacterControl* fighter = Fighter();
    if (!BattleStageControl::Instance() || !status || !fighter || !fighter->CharacterData) return;
    const StatusStaticData* row = status->StatusRow();
    if (!row) {
        // The battle data logs the record without a row and adds nothing.
        fighter->CharacterData->AddStatus(status, {});
        return;
    }
    DirectAdd(std::move(status), *row);
}

void CharacterStatusControl::DirectAdd(std::shared_ptr<StatusData> status, const StatusStaticData& newRow) {
    Game::CharacterControl* fighter = Fighter();
    if (!BattleStageControl::Instance() || !fighter || !fighter->CharacterData) return;
    CharacterData& data = *fighter->CharacterData;
    const std::int64_t before = data.HP;
    // From here on `status` is the record held in the slot (an older one when the new one only added a stack).
    const StatusStaticData& row =
        data.AddStatus(status, newRow, [this](const std::string& id, int count) { OnSelfStatusRemove(id, count); });
    Applied(status, row, before);
}

void CharacterStatusControl::Applied(const std::shared_ptr<StatusData>& status, const StatusStaticData& heldRow,
                                     std::int64_t before) {
    Game::CharacterControl* fighter = Fighter();
    const StatusStaticData* row = &heldRow;
    const std::int64_t after = fighter->CharacterData->HP;
    if (row->HealHPRate != 0 && (before - after > 1 || after - before > 1)) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (stage && stage->BattleHUDControl) {
            DamageInfo shown;
            shown.Damage = before - after;
            shown.Shell = after - before;
            shown.IsBUFF = row->IsBuff;
            stage->BattleHUDControl->OnShowHitValue(shown, fighter);
        }
    }
    RemoveEffect(row->STACK_TYPE);
    ProcessBonusSkill(*status, *row);
    if (row->AnimationLimitType == 0 || ProcessAnimationLimit(*status)) ProcessStatusEffect(status, *row);
    if (row->IsNeedChangePart()) fighter->ChangeMaterialsBySetting();
    if (!row->ChangeCharacterID.empty())
        if (auto character = CharacterStaticData::GetStaticData(row->ChangeCharacterID)) StartModelChange(character);
    ShowHitText(row->ShowTextString());
    ProcessFlags();
}

void CharacterStatusControl::ProcessPowerValue(const StatusData& status) {
    Game::CharacterControl* fighter = Fighter();
    const auto row = status.StatusStaticData();
    if (fighter && fighter->CharacterData && row) fighter->CharacterData->AddPowerSkillValue(row->PowerValue);
}

void CharacterStatusControl::StartModelChange(const std::shared_ptr<CharacterStaticData>& character) {
    if (BattleStageControl* stage = BattleStageControl::Instance())
        stage->StartCoroutine(ChangeModelHelper::ChangeModel(eng::Ref<Game::CharacterControl>(Fighter()), character));
}

void CharacterStatusControl::ShowHitText(const std::string& text) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!text.empty() && stage && stage->BattleHUDControl) stage->BattleHUDControl->OnShowHitText(text, Fighter());
}

// ---- reactions, effects, bonus skills, flags ----

bool CharacterStatusControl::ProcessAnimationLimit(const StatusData& status) {
    Game::CharacterControl* fighter = Fighter();
    const StatusStaticData* row = status.StatusRow();
    if (!fighter || !row) return false;
    const auto immune = fighter->CharacterData->Attr->AttributeStaticData()->ImmunityStatusAnimationLimitTypes();
    if (std::find(immune.begin(), immune.end(), std::to_string(row->AnimationLimitType)) != immune.end()) return false;
    Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl();
    if (!row->CanMove() && animator && animator->Animator()) animator->Animator()->applyRootMotion = false;
    switch (static_cast<Limit>(row->AnimationLimitType)) {
    case Limit::Daze:
        if (animator) animator->Dizzy(true, true);
        return true;
    case Limit::Freeze:
        if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->DamageFreeze();
        return true;
    case Limit::PowerBody:
        for (FlashControl* flash : fighter->gameObject().GetComponentsInChildren<FlashControl>(true))
            flash->PowerBody();
        return true;
    case Limit::Curse: // the pause comes from the flags
        return true;
    default:
        return false;
    }
}

void CharacterStatusControl::UndoAnimationLimit(const StatusStaticData& row) {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter) return;
    Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl();
    if (!row.CanMove() && animator && animator->Animator()) animator->Animator()->applyRootMotion = true;
    const auto limit = static_cast<Limit>(row.AnimationLimitType);
    if (limit == Limit::Daze && animator) animator->Dizzy(false, true);
    if (limit == Limit::Freeze || limit == Limit::PowerBody) {
        if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->IsFreezeTint = false;
        fighter->ResetRender();
    }
}

void CharacterStatusControl::ProcessStatusEffect(const std::shared_ptr<StatusData>& status) {
    const StatusStaticData* row = status ? status->StatusRow() : nullptr;
    if (row) ProcessStatusEffect(status, *row);
}

void CharacterStatusControl::ProcessStatusEffect(const std::shared_ptr<StatusData>& status,
                                                 const StatusStaticData& heldRow) {
    Game::CharacterControl* fighter = Fighter();
    const StatusStaticData* row = &heldRow;
    // A row without effects (most statuses a hit gives) shows nothing: the settings and the slot are not asked.
    if ((row->FX_STATUS.empty() && row->FX_STATUS_List().empty() && row->FairyEffect.empty())) return;
    if (!fighter || !CustomSetting().CanShowEffect(fighter) || !ContainStatus(row->STACK_TYPE)) return;
    std::string name = row->FX_STATUS;
    const auto& list = row->FX_STATUS_List();
    if (status->StackCount >= 1 && static_cast<std::size_t>(status->StackCount) <= list.size())
        name = list[static_cast<std::size_t>(status->StackCount) - 1];
    eng::Ref<CharacterStatusControl> self(this);
    if (!name.empty())
        EffectControl::ProcessEffect(name, &fighter->gameObject(), true, [self, status](eng::GameObject* effect) {
            if (CharacterStatusControl* control = self.Get())
                control->OnStatusEffectReady(status, effect);
            else if (effect)
                eng::Destroy(effect);
        });
    if (eng::GameObject* pet = fighter->PetControlObject.Get(); pet && !row->FairyEffect.empty()) {
        EffectControl::ProcessEffect(row->FairyEffect, pet, true, [self, status](eng::GameObject* effect) {
            if (CharacterStatusControl* control = self.Get())
                control->OnFairyEffectReady(status, effect);
            else if (effect)
                eng::Destroy(effect);
        });
    }
}

void CharacterStatusControl::OnStatusEffectReady(const std::shared_ptr<StatusData>& status, eng::GameObject* effect) {
    if (!effect) return;
    const auto row = status ? status->StatusStaticData() : nullptr;
    if (!row || !IsHeld(status) || !Fighter()) {
        eng::Destroy(effect);
        return;
    }
    DestroyKept(EffectMap, row->STACK_TYPE);
    EffectMap[row->STACK_TYPE].Reset(effect);
    ScaleToFighter(effect, *Fighter());
}

void CharacterStatusControl::OnFairyEffectReady(const std::shared_ptr<StatusData>& status, eng::GameObject* effect) {
    if (!effect) return;
    const auto row = status ? status->StatusStaticData() : nullptr;
    if (!row || !IsHeld(status)) {
        eng::Destroy(effect);
        return;
    }
    DestroyKept(FairyEffectMap, row->STACK_TYPE);
    FairyEffectMap[row->STACK_TYPE].Reset(effect);
}

void CharacterStatusControl::RemoveEffect(const std::string& stackType) {
    DestroyKept(EffectMap, stackType);
    DestroyKept(FairyEffectMap, stackType);
}

void CharacterStatusControl::ProcessBonusSkill(const StatusData& status, const StatusStaticData& heldRow) {
    Game::CharacterControl* fighter = Fighter();
    const StatusStaticData* row = &heldRow;
    if (!fighter) return;
    BonusSkillStaticData::ConditionSet triggers = BonusSkillStaticData::ConditionBit(ConditionOnStatus);
    switch (static_cast<Limit>(row->AnimationLimitType)) {
    case Limit::Daze:
        triggers |= BonusSkillStaticData::ConditionBit(ConditionOnDizzy);
        break;
    case Limit::Freeze:
        triggers |= BonusSkillStaticData::ConditionBit(ConditionOnFreeze);
        break;
    case Limit::Curse:
        triggers |= BonusSkillStaticData::ConditionBit(ConditionOnCurse);
        break;
    default:
        break;
    }
    // Most fighters have no bonus skill on these conditions: the event is not made for them.
    const CharacterData* data = fighter->CharacterData.get();
    const AttributeStaticData* own = data && data->Attr ? data->Attr->AttributeStaticData() : nullptr;
    if (!own || (triggers & own->BonusSkillConditions()) == 0) return;
    auto info = BonusSkillInfo::CreateByStatus(fighter->CharacterData, *row, triggers);
    Game::CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    using CD = Game::CharacterSkillControl::CooldownTimeType;
    const auto lines = RollBonusSkillRows(
        info, [skills](const std::string& id) { return !skills || skills->GetCooldownTime(CD::BonusSkill, id) <= 0; },
        [skills](const BonusSkillStaticData& bonus) {
            if (skills) skills->SetSkillCDTime(CD::BonusSkill, bonus.ID);
        });
    Game::CharacterControl* source = status.SourceCharacter.Get();
    BonusSkillDebugLog::ProcessShowBonusSkillInfo(fighter, source, info.ResultStatusList, lines);
    eng::Ref<Game::CharacterControl> receiver(fighter);
    eng::Ref<Game::CharacterControl> giver(source);
    for (const auto& result : info.ResultStatusList) {
        if (!result || !receiver) continue;
        Game::CharacterControl* target = result->IsBuff ? receiver.Get() : giver.Get();
        if (target && target->CharacterStatusControl)
            target->CharacterStatusControl->AddStatusNoNetSync(
                std::make_shared<StatusData>(receiver.Get(), result->ID, std::string()));
    }
}

void CharacterStatusControl::ProcessFlags() {
    Game::CharacterControl* fighter = Fighter();
    canMove_ = true;
    canUseSkill_ = true;
    isPauseAnimator_ = false;
    if (!fighter || !fighter->CharacterData) return;
    // The flags follow the map's entries (a stack more changes none), the tables and the fighter's exemption: kept
    // with them, they are read again only when one of them changed.
    const OrderedStatusMap& map = fighter->CharacterData->StatusMap;
    const std::uint64_t tables = StaticTableGeneration();
    if (!flags_.known || flags_.statuses != map.Version() || flags_.tables != tables ||
        flags_.alwaysCanUseSkill != fighter->AlwaysCanUseSkill) {
        flags_ = {true, true, true, false, fighter->AlwaysCanUseSkill, map.Version(), tables};
        // Read in place: nothing here changes the statuses.
        for (const auto& [stackType, status] : map) {
            const StatusStaticData* row = status ? status->StatusRow() : nullptr;
            if (!row) continue;
            if (!row->CanMove()) flags_.canMove = false;
            if (!row->CanUseSkill() && !fighter->AlwaysCanUseSkill) flags_.canUseSkill = false;
            if (row->IsPauseAnimation()) flags_.pauseAnimator = true;
        }
    }
    canMove_ = flags_.canMove;
    canUseSkill_ = flags_.canUseSkill;
    isPauseAnimator_ = flags_.pauseAnimator;
    fighter->ResetSpeed();
    if (fighter->CharacterData->Attr) fighter->SetBodyScale(fighter->CharacterData->Attr->Scale());
}

// ---- each frame ----

void CharacterStatusControl::Update() {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter || !fighter->CharacterData || fighter->IsDead() || fighter->CharacterData->StatusMap.empty()) return;
    const OrderedStatusMap& map = fighter->CharacterData->StatusMap;
    // Most frames no status ticks, ends or loses its shell: each only counts its timer down, which changes nothing
    // else, so the map is walked in place up to the first status with something due. A status is held when its
    // entry is its row's slot (the stack types of the entries differ).
    const float deltaTime = eng::Time::deltaTime();
    const double now = eng::Time::time();
    std::size_t due = 0;
    const std::uint64_t tables = StaticTableGeneration();
    if (!walk_.known || walk_.statuses != map.Version() || walk_.tables != tables) {
        // Whether every record in the map is held (has its row, in its row's slot) and whether any row gives a
        // shell: kept while the entries and the tables are those they were found with (the records' ids never
        // change), so that most frames read neither the rows nor the keys.
        walk_ = {true, true, false, map.Version(), tables};
        for (const auto& [stackType, status] : map) {
            if (!status) continue;
            const StatusStaticData* row = status->StatusRow();
            if (!row || !SameRowKey(stackType, row->STACK_TYPE)) walk_.allHeld = false;
            if (row && row->GivesShell()) walk_.anyShell = true;
        }
    }
    if (walk_.allHeld && !walk_.anyShell) {
        for (const auto& [stackType, status] : map) {
            if (status) {
                const float left = status->NowTriggerTime - deltaTime;
                if (left <= 0 || now >= status->EndTime) break;
                status->NowTriggerTime = left;
            }
            ++due;
        }
    } else {
        for (const auto& [stackType, status] : map) {
            const StatusStaticData* row = status ? status->StatusRow() : nullptr;
            if (row && SameRowKey(stackType, row->STACK_TYPE)) {
                const float left = status->NowTriggerTime - deltaTime;
                const bool shellUsed = row->GivesShell() && status->HPShell < 1 && status->HitCountShell < 1;
                if (left <= 0 || shellUsed || now >= status->EndTime) break;
                status->NowTriggerTime = left;
            }
            ++due;
        }
    }
    if (due == map.size()) return;
    // From the first status with something due: a copy of the rest, in the map's order, since ticks, chains and
    // auras add and remove statuses while it runs. The usual few go to a buffer on the stack, any more to a list.
    // Each status keeps the place of its entry in the map.
    struct Held {
        std::shared_ptr<StatusData> status;
        std::size_t slot = 0;
    };
    constexpr std::size_t kOnStack = 8;
    // The first few in place on the stack, made only as many as there are.
    struct FirstHeld {
        alignas(Held) unsigned char bytes[kOnStack * sizeof(Held)];
        std::size_t size = 0;
        Held& operator[](std::size_t i) { return *std::launder(reinterpret_cast<Held*>(bytes) + i); }
        void Add(const std::shared_ptr<StatusData>& status, std::size_t slot) {
            new (bytes + size * sizeof(Held)) Held{status, slot};
            ++size;
        }
        ~FirstHeld() {
            for (std::size_t i = 0; i < size; ++i)
                (*this)[i].~Held();
        }
    };
    FirstHeld first;
    std::vector<Held> more;
    std::size_t count = 0;
    for (std::size_t slot = due; slot < map.size(); ++slot) {
        const auto& status = (map.begin() + static_cast<std::ptrdiff_t>(slot))->second;
        if (!status) continue;
        if (count < kOnStack)
            first.Add(status, slot);
        else
            more.push_back(Held{status, slot});
        ++count;
    }
    const std::uint64_t version = map.Version();
    // Every record of the map as copied is held (the kept walk of this version): each is held while its entry still
    // holds it.
    const bool allHeld = walk_.allHeld && walk_.statuses == version;
    // While no entry of the map has changed since the copy (the version counts every addition, replacement and
    // removal), a status's entry is still in its place and the status is held when that entry is its row's slot.
    // Otherwise the slot is looked up.
    const auto held = [this, fighter, version, allHeld](const Held& entry) {
        const CharacterData* data = fighter->CharacterData.get();
        if (!data || data->StatusMap.Version() != version || entry.slot >= data->StatusMap.size())
            return IsHeld(entry.status);
        const auto& [stackType, status] = *(data->StatusMap.begin() + static_cast<std::ptrdiff_t>(entry.slot));
        if (allHeld) return status == entry.status;
        const StatusStaticData* row = entry.status->StatusRow();
        return row && status == entry.status && SameRowKey(stackType, row->STACK_TYPE);
    };
    const auto step = [this, fighter, &held](const Held& entry) {
        // A status that a chain or an aura of this frame has already taken out of its slot is done.
        if (!held(entry) || fighter->IsDead()) return;
        StatusData& status = *entry.status;
        ProcessTick(entry.status);
        if (!held(entry)) return;
        const StatusStaticData* row = status.StatusRow();
        const bool shellUsed = row && row->GivesShell() && status.HPShell < 1 && status.HitCountShell < 1;
        if (shellUsed || eng::Time::time() >= status.EndTime) RemoveStatus(entry.status);
    };
    for (std::size_t i = 0; i < std::min(count, kOnStack); ++i)
        step(first[i]);
    for (const auto& entry : more)
        step(entry);
}

void CharacterStatusControl::ProcessTick(const std::shared_ptr<StatusData>& status) {
    // The caller holds the record, and with it its row.
    const StatusStaticData* row = status->StatusRow();
    if (!row) return;
    status->NowTriggerTime -= eng::Time::deltaTime();
    if (status->NowTriggerTime > 0) return;
    status->NowTriggerTime = row->TRIGGER_TIME > 0 ? row->TRIGGER_TIME : row->PERIOD + 1;
    Game::CharacterControl* fighter = Fighter();
    if (row->DMG_RATE != 0 || row->DMG_CONSTANT != 0) {
        if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->OnStatusHit(status);
        eng::Ref<Game::CharacterControl> self(fighter);
        if (!row->FX_TRIGGER.empty())
            EffectControl::ProcessEffect(row->FX_TRIGGER, &fighter->gameObject(), true,
                                         [self](eng::GameObject* effect) {
                                             if (self) ScaleToFighter(effect, *self.Get());
                                         });
        // The tick's damage may have ended the status (a death, a chain): it goes on only while held. Without
        // damage nothing here touched the map, and the caller found the status held.
        if (!IsHeld(status)) return;
        row = status->StatusRow();
        if (!row) return;
    }
    ProcessPushBack(*status, *row);
    ProcessAura(*status, *row);
}

void CharacterStatusControl::ProcessPushBack(const StatusData& status, const StatusStaticData& heldRow) {
    const StatusStaticData* row = &heldRow;
    Game::CharacterControl* fighter = Fighter();
    Game::CharacterControl* source = status.SourceCharacter.Get();
    if (row->SpecialFunction != StatusStaticData::SpecialFunctionPushBack || !source || !fighter) return;
    const auto value = ReadFloat(row->SpecialFunctionValue);
    if (!value || !fighter->CharacterDamageControl) return;
    eng::Vector3 direction = fighter->transform().position() - source->transform().position();
    direction.y = 0;
    auto push = std::make_shared<DamageInfo>();
    push->HitForce = direction.Normalized() * *value;
    fighter->CharacterDamageControl->ProcessDamage(push, true);
}

void CharacterStatusControl::ProcessAura(const StatusData& /*status*/, const StatusStaticData& heldRow) {
    const StatusStaticData* row = &heldRow;
    Game::CharacterControl* carrier = Fighter();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!row->IsAura || !carrier || carrier->GNetCharacter || !stage) return;
    const float range = row->AuraWorkRange * row->AuraWorkRange;
    const eng::Vector3 centre = carrier->transform().position();
    std::vector<eng::Ref<Game::CharacterControl>> fighters;
    for (Game::CharacterControl* other : stage->CharacterMap.Items())
        fighters.emplace_back(other);
    for (const auto& ref : fighters) {
        Game::CharacterControl* other = ref.Get();
        if (!other || !other->gameObject().activeInHierarchy() || other->IsDead()) continue;
        for (const auto& id : row->GetAuraWorkStatus()) {
            const auto aura = StatusStaticData::GetStaticData(id);
            if (!aura || !ref) continue;
            if ((aura->IsBuff) != (other->Camp == carrier->Camp)) continue;
            if (!other->Visible() || eng::Vector3::SqrDistance(other->transform().position(), centre) > range) continue;
            if (other->CharacterStatusControl)
                other->CharacterStatusControl->AddStatusNoNetSync(
                    std::make_shared<StatusData>(carrier, aura->ID, std::string()));
        }
    }
}

// ---- removal ----

void CharacterStatusControl::RemoveStatus(const std::shared_ptr<StatusData>& status) {
    Game::CharacterControl* fighter = Fighter();
    const auto row = status ? status->StatusStaticData() : nullptr;
    if (!fighter || !fighter->CharacterData || !row || !ContainStatus(row->STACK_TYPE)) return;
    const auto held = fighter->CharacterData->StatusMap.at(row->STACK_TYPE);
    fighter->CharacterData->RemoveStatus(held,
                                         [this](const std::string& id, int count) { OnSelfStatusRemove(id, count); });
    RemoveEffect(row->STACK_TYPE);
    if (IsHeld(held)) {
        ProcessStatusEffect(held);
    } else {
        UndoAnimationLimit(*row);
        if (!row->ChangeCharacterID.empty() && CharacterStaticData::GetStaticData(row->ChangeCharacterID))
            if (auto own = fighter->CharacterData->CharacterStaticData()) StartModelChange(own);
    }
    ProcessFlags();
}

void CharacterStatusControl::RemoveStatus(const std::string& statusId) {
    for (const auto& status : Statuses()) {
        if (status->StatusStaticID == statusId) {
            RemoveStatus(status);
            return;
        }
    }
}

void CharacterStatusControl::RemoveStatusByStackType(const std::string& stackType) {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter || !fighter->CharacterData || !ContainStatus(stackType)) return;
    RemoveStatus(fighter->CharacterData->StatusMap.at(stackType));
}

void CharacterStatusControl::RemoveAllBadStatus() {
    for (const auto& status : Statuses())
        if (!status->IsBUFF()) RemoveStatus(status);
}

void CharacterStatusControl::RemoveAllStatus() {
    for (const auto& status : Statuses())
        RemoveStatus(status);
}

void CharacterStatusControl::OnSkill() {
    for (const auto& status : Statuses()) {
        const auto row = status->StatusStaticData();
        if (row && row->IsRemoveOnSkill) RemoveStatus(status);
    }
}

void CharacterStatusControl::OnSelfStatusRemove(const std::string& statusId, int count) {
    Game::CharacterControl* fighter = Fighter();
    // In rooms the owner's client gives the chained statuses.
    if (!fighter || fighter->GNetCharacter) return;
    const auto row = StatusStaticData::GetStaticData(statusId);
    if (!row || row->OnEndStatusList().empty()) return;
    const std::vector<std::string> chain = row->OnEndStatusList();
    for (int i = 0; i < count; ++i)
        for (const auto& id : chain)
            AddStatusNoNetSync(std::make_shared<StatusData>(fighter, id, std::string()));
}

// ---- queries ----

bool CharacterStatusControl::ContainStatusID(const std::string& statusId) const {
    for (const auto& status : Statuses())
        if (status->StatusStaticID == statusId) return true;
    return false;
}

bool CharacterStatusControl::ContainStatus(const std::string& stackType) const {
    const Game::CharacterControl* fighter = Fighter();
    if (!fighter || !fighter->CharacterData) return false;
    const auto it = fighter->CharacterData->StatusMap.find(stackType);
    return it != fighter->CharacterData->StatusMap.end() && it->second;
}

bool CharacterStatusControl::IsHeld(const std::shared_ptr<StatusData>& status) const {
    const Game::CharacterControl* fighter = Fighter();
    // Asked twice a frame for every held status: the row is read without a shared copy.
    const StatusStaticData* row = status ? status->StatusRow() : nullptr;
    if (!fighter || !fighter->CharacterData || !row) return false;
    const auto it = fighter->CharacterData->StatusMap.find(row->STACK_TYPE);
    return it != fighter->CharacterData->StatusMap.end() && it->second == status;
}

std::vector<std::shared_ptr<StatusData>> CharacterStatusControl::Statuses() const {
    std::vector<std::shared_ptr<StatusData>> out;
    const Game::CharacterControl* fighter = Fighter();
    if (!fighter || !fighter->CharacterData) return out;
    for (const auto& [stackType, status] : fighter->CharacterData->StatusMap)
        if (status) out.push_back(status);
    return out;
}

} // namespace Game
