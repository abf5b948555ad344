#include "room/RoomHpBook.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "character/CharacterData.h"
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
                          std::int64_t nowMs, const RoomKeyTable& keys) {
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
        victim.Change(-amount, element);
        if (vampire != 0 && attacker != fighters_.end() && attacker->second.get() != &victim)
            attacker->second->Change(vampire, 0);
        preHp = victim.Hp();
        shell = victim.Shell();
        if (!source.empty()) recent_.push_back({source, target, key, reporter, nowMs, preHp, shell});
    }
    const auto put = [&](const char* field, std::int64_t value) {
        if (const auto shortKey = keys.ShortOf(field); !shortKey.empty()) damage.erase(std::string(shortKey));
        damage[field] = value;
    };
    put("PreHP", preHp);
    put("SHP", shell);
    return true;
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
