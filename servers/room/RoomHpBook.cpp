#include "room/RoomHpBook.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "character/FightCalculator.h"
#include "character/data/CharacterData.h"
#include "combat/DamageInfo.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"
#include "room/RoomKeyTable.h"
#include "room/RoomRelay.h"

namespace room {

using nlohmann::ordered_json;

struct RoomHpBook::Fighter {
    std::shared_ptr<Game::CharacterData> data; // none for an entry given by its values
    Entry values;

    std::int64_t Hp() const { return data ? data->NowHP() : values.hp; }
    std::int64_t Shell() const { return data ? data->ShellValue() : values.shell; }
    int Element() const { return data ? data->CharacterElement() : 0; }
    void Change(std::int64_t change, int element) {
        if (data) {
            data->AddHP(change, element);
            return;
        }
        if (change < 0 && values.shell > 0) {
            const std::int64_t absorbed = std::min(values.shell, -change);
            values.shell -= absorbed;
            change += absorbed;
        }
        values.hp = std::clamp<std::int64_t>(values.hp + change, 0, values.maxHp);
    }
    Entry State() const {
        if (!data) return values;
        return {data->NowHP(), data->MaxHP(), data->ShellValue()};
    }
};

namespace {

std::int64_t IntOf(const ordered_json* value) {
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number()) return static_cast<std::int64_t>(value->get<double>());
    if (value->is_string()) {
        try {
            return std::stoll(value->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string TextOf(const ordered_json* value) {
    if (!value || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

} // namespace

bool RoomHpBook::Add(const std::string& objectId, const ordered_json& fighterRecord, const RoomKeyTable& keys) {
    const ordered_json* data = RoomRelay::Field(fighterRecord, "Data", keys);
    if (!data || !data->is_object()) return false;
    std::shared_ptr<Game::CharacterData> character;
    try {
        character = Game::JsonSerializer::Deserialize<Game::CharacterData>(*data);
        if (character) character->ResetAttribute();
    } catch (const std::exception& e) {
        eng::log::Warning("room: the fighter data of {} cannot be read: {}", eng::log::Outside(objectId, 80), e.what());
        return false;
    }
    if (!character || character->MaxHP() <= 0) return false;
    // A fighter announced with its HP keeps it; one without starts full.
    if (character->NowHP() <= 0 || character->NowHP() > character->MaxHP()) character->ResetHP();
    auto fighter = std::make_shared<Fighter>();
    fighter->data = std::move(character);
    fighters_[objectId] = std::move(fighter);
    return true;
}

void RoomHpBook::Add(const std::string& objectId, Entry entry) {
    auto fighter = std::make_shared<Fighter>();
    fighter->values = entry;
    fighters_[objectId] = std::move(fighter);
}

void RoomHpBook::Remove(const std::string& objectId) {
    fighters_.erase(objectId);
}

std::optional<RoomHpBook::Entry> RoomHpBook::Of(const std::string& objectId) const {
    const auto it = fighters_.find(objectId);
    if (it == fighters_.end()) return std::nullopt;
    return it->second->State();
}

bool RoomHpBook::ApplyHit(const std::string& target, ordered_json& damage, const std::string& reporter,
                          std::int64_t nowMs, const RoomKeyTable& keys, bool* computed) {
    if (computed) *computed = false;
    const auto found = fighters_.find(target);
    if (found == fighters_.end() || !damage.is_object()) return false;
    Fighter& victim = *found->second;
    const std::string source = TextOf(RoomRelay::Field(damage, "SourceNetID", keys));
    const std::int64_t amount = IntOf(RoomRelay::Field(damage, "Damage", keys));
    const std::int64_t vampire = IntOf(RoomRelay::Field(damage, "VampireValue", keys));
    const std::string key = TextOf(RoomRelay::Field(damage, "SourceSkillID", keys)) + "|" +
                            TextOf(RoomRelay::Field(damage, "TriggerIndex", keys)) + "|" + std::to_string(amount);
    std::erase_if(recent_, [nowMs](const Hit& hit) { return nowMs - hit.at > DoubleHitWindowMs; });
    // The latest report of the other end that is not paired yet.
    const auto latest = std::find_if(recent_.rbegin(), recent_.rend(), [&](const Hit& hit) {
        return hit.source == source && hit.target == target && hit.key == key && hit.reporter != reporter;
    });
    const auto seen = latest == recent_.rend() ? recent_.end() : std::next(latest).base();
    std::int64_t preHp = 0;
    std::int64_t shell = 0;
    if (!source.empty() && seen != recent_.end()) {
        // The other end's report of a hit already counted.
        preHp = seen->preHp;
        shell = seen->shell;
        recent_.erase(seen);
    } else {
        const auto attacker = fighters_.find(source);
        const int element = attacker == fighters_.end() ? 0 : attacker->second->Element();
        std::int64_t applied = amount;
        if (amount == 0 && attacker != fighters_.end())
            if (const auto formula = Formula(victim, *attacker->second, damage, keys)) {
                applied = *formula;
                if (computed) *computed = true;
            }
        victim.Change(-applied, element);
        if (vampire != 0 && attacker != fighters_.end() && attacker->second.get() != &victim)
            attacker->second->Change(vampire, 0);
        preHp = victim.Hp();
        shell = victim.Shell();
        if (!source.empty()) recent_.push_back({source, target, key, reporter, nowMs, preHp, shell});
    }
    RoomRelay::SetField(damage, "PreHP", preHp, keys);
    RoomRelay::SetField(damage, "SHP", shell, keys);
    return true;
}

std::optional<std::int64_t> RoomHpBook::Formula(Fighter& victim, Fighter& attacker, ordered_json& damage,
                                                const RoomKeyTable& keys) {
    if (!victim.data || !attacker.data) return std::nullopt;
    // A hit number shown means the client decided the hit itself (a miss, a trigger without damage columns).
    // (The client's mapper writes flags as 0 and 1.)
    const ordered_json* shown = RoomRelay::Field(damage, "ShowHitValue", keys);
    const bool hidden =
        shown && ((shown->is_boolean() && !shown->get<bool>()) || (shown->is_number() && shown->get<double>() == 0));
    if (!hidden) return std::nullopt;
    const std::string skill = TextOf(RoomRelay::Field(damage, "SourceSkillID", keys));
    if (skill.empty()) return std::nullopt;
    const int index = static_cast<int>(IntOf(RoomRelay::Field(damage, "TriggerIndex", keys)));
    const auto found = Game::SkillTriggerStaticData::GetStaticData(skill, index);
    if (!found) {
        eng::log::Warning("room: a hit names skill {} trigger {}, which the tables do not hold; it does no damage",
                          eng::log::Outside(skill, 80), index);
        return std::nullopt;
    }
    // The columns the formula reads, copied: the table's row keeps caches that the client's thread fills.
    Game::SkillTriggerStaticData trigger;
    trigger.SKILL_ID = found->SKILL_ID;
    trigger.INDEX = found->INDEX;
    trigger.DMG_RATE = found->DMG_RATE;
    trigger.DMG_CONSTANT = found->DMG_CONSTANT;
    trigger.DMG_MaxHpRate = found->DMG_MaxHpRate;
    trigger.MaxDamageRate = found->MaxDamageRate;
    trigger.IsOnlyBoss = found->IsOnlyBoss;
    if (trigger.DMG_CONSTANT == 0 && trigger.DMG_RATE <= 0 && trigger.DMG_MaxHpRate <= 0) return std::nullopt;
    Game::FightCalculatorExtraInfo extra;
    extra.DamageInfo = std::make_shared<Game::DamageInfo>();
    extra.DamageInfo->SourceSkillID = skill;
    extra.DamageInfo->TriggerIndex = index;
    try {
        eng::Random::ThreadScope draws(random_);
        Game::FightCalculator::CalculatMissileDamageInfo(*victim.data, *attacker.data, trigger, extra);
    } catch (const std::exception& e) {
        eng::log::Error("room: the damage of skill {} could not be computed: {}", eng::log::Outside(skill, 80),
                        e.what());
        return std::nullopt;
    }
    const Game::DamageInfo& hit = *extra.DamageInfo;
    RoomRelay::SetField(damage, "Damage", hit.Damage, keys);
    RoomRelay::SetField(damage, "IsCriticalHit", hit.IsCriticalHit ? 1 : 0, keys);
    RoomRelay::SetField(damage, "ShowHitValue", 1, keys);
    return hit.Damage;
}

bool RoomHpBook::Heal(const std::string& objectId, std::int64_t amount) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return false;
    found->second->Change(std::max<std::int64_t>(0, amount), 0);
    return true;
}

bool RoomHpBook::Fill(const std::string& objectId) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return false;
    Fighter& fighter = *found->second;
    if (fighter.data)
        fighter.data->ResetHP();
    else
        fighter.values.hp = fighter.values.maxHp;
    return true;
}

std::shared_ptr<const Game::CharacterData> RoomHpBook::DataOf(const std::string& objectId) const {
    const auto found = fighters_.find(objectId);
    return found == fighters_.end() ? nullptr : found->second->data;
}

} // namespace room
