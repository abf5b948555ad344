/*
 * Keeps the HP and statuses of a room's fighters and decides reported hits against them. ApplyHit
 * finds both fighters, answers the other end's report of a counted hit from recent_, and otherwise
 * checks the skill and its trigger, runs the damage formula, rolls statuses and remembers the
 * result. Refills and status changes work on the same fighter data between hits. Status ends are
 * seconds on the book's own clock, so times must pass through Since before they are stored or
 * compared. The book takes no lock: its calls must not overlap.
 */
#include "room/RoomHpBook.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/DataTable.h"
#include "core/MathHelper.h"
#include "engine/base/Log.h"
#include "room/RoomKeyTable.h"
#include "room/RoomRelay.h"

namespace room {

using nlohmann::ordered_json;

// Defined here because the header only forward-declares the fighter data.
struct RoomHpBook::Fighter {
    std::shared_ptr<Game::CharacterData> data;

    Entry State() const { return {data->NowHP(), data->MaxHP(), data->ShellValue()}; }
};

namespace {

// The lists of a hit record the server writes besides the target's statuses of the roll: always empty (the clients
// roll no bonus skills on networked fighters).
constexpr const char* kEmptyStatusLists[] = {"SAddSStatusIDList", "TAddSStatusIDList", "TAddTStatusIDList"};
// The fields WriteDecided may add to a hit record.
constexpr std::size_t kDecidedFields = 10;

// Reads a number leniently: 12, 12.7 and "12" all give 12. A missing field, a boolean or text that
// does not start with a number gives 0, as does a number in text too large for 64 bits.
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

// Ids may come as text or as numbers: "7" and 7 both give 7 as text. Missing and null give an
// empty string, which callers treat as no id.
std::string TextOf(const ordered_json* value) {
    if (!value || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// Compares whole entries, so an id that is merely part of a listed one does not match.
bool IsListed(const std::string& list, const std::string& id) {
    const auto entries = Game::DataTable::SplitList(list);
    return std::find(entries.begin(), entries.end(), id) != entries.end();
}

// The skills a fighter can use: those its character row names, and its pet's normal attack.
bool HasSkill(const Game::CharacterData& fighter, const std::string& skill) {
    const Game::CharacterStaticData* row = fighter.CharacterRow();
    if (!row) return false;
    if (IsListed(row->NormalSkills, skill) || IsListed(row->Skills, skill)) return true;
    for (const std::string* one : {&row->CollectSkill, &row->DashSkill, &row->ChangeSkill, &row->PowerUpSkill})
        if (!one->empty() && *one == skill) return true;
    const std::string pet = fighter.PetNormalAttackSkillID();
    // The empty check keeps a fighter without a pet attack from matching a report that names no
    // skill.
    return !pet.empty() && pet == skill;
}

// A status's longest stay on a fighter: its period at the largest element rate, and at least its first tick.
float LongestSeconds(const Game::StatusStaticData& row) {
    constexpr float kLargestRate = 3.0f;
    // A PERIOD of 4 with a TRIGGER_TIME of 0.5 gives 12 seconds; a PERIOD of 0 with a TRIGGER_TIME
    // of 2 gives 2.1, so the first tick still falls inside.
    return std::max(row.PERIOD * kLargestRate, row.TRIGGER_TIME + 0.1f);
}

} // namespace

double RoomHpBook::Since(std::int64_t nowMs) const {
    // Status times are single-precision seconds: counted from the book's first time, never from the clock's start.
    if (epochMs_ < 0) epochMs_ = nowMs;
    // Single precision is too coarse for large counts: near 1.7 billion seconds neighbouring
    // values lie 128 seconds apart, near 1000 less than a ten-thousandth. Every nowMs given to one
    // book must therefore come from the same clock.
    return static_cast<double>(nowMs - epochMs_) / 1000.0;
}

void RoomHpBook::Seed(std::uint64_t seed) {
    random_.Seed(seed);
}

bool RoomHpBook::Add(const std::string& objectId, std::shared_ptr<Game::CharacterData> data) {
    if (!data || data->MaxHP() <= 0) return false;
    // A fighter announced with its HP keeps it; one without starts full.
    if (data->NowHP() <= 0 || data->NowHP() > data->MaxHP()) data->ResetHP();
    auto fighter = std::make_shared<Fighter>();
    fighter->data = std::move(data);
    // An id announced again replaces its old entry, statuses included.
    fighters_[objectId] = std::move(fighter);
    return true;
}

void RoomHpBook::Remove(const std::string& objectId) {
    // Hits of this fighter may stay in recent_ until they age out. ApplyHit looks up both fighters
    // before it searches there, so they answer no report while the id is not kept.
    fighters_.erase(objectId);
}

std::optional<RoomHpBook::Entry> RoomHpBook::Of(const std::string& objectId) const {
    const auto it = fighters_.find(objectId);
    if (it == fighters_.end()) return std::nullopt;
    return it->second->State();
}

std::optional<std::int64_t> RoomHpBook::HpOf(const std::string& objectId) const {
    const auto it = fighters_.find(objectId);
    if (it == fighters_.end()) return std::nullopt;
    return it->second->data->NowHP();
}

void RoomHpBook::Expire(Fighter& fighter, std::int64_t nowMs) {
    const double now = Since(nowMs);
    // Collected first, so that nothing is removed from StatusMap while the loop walks it. A status
    // whose end is exactly now stays until a later call.
    std::vector<std::shared_ptr<Game::StatusData>> ended;
    for (const auto& [stack, status] : fighter.data->StatusMap)
        if (status && status->EndTime < now) ended.push_back(status);
    for (const auto& status : ended) {
        status->StackCount = 1; // the whole status ends, not one stack
        fighter.data->RemoveStatus(status, nullptr);
    }
}

RoomHpBook::Outcome RoomHpBook::ApplyHit(const std::string& target, ordered_json& damage, const std::string& reporter,
                                         bool fromSource, std::int64_t nowMs, const RoomKeyTable& keys) {
    Outcome outcome;
    // Every refusal returns before WriteDecided, which is what leaves the record as it came.
    const auto refuse = [&outcome](std::string why) {
        outcome.kind = Outcome::Kind::Refused;
        outcome.reason = std::move(why);
        return outcome;
    };
    const auto found = fighters_.find(target);
    if (found == fighters_.end() || !damage.is_object()) return refuse("a target the room does not keep");
    const std::string source = TextOf(RoomRelay::Field(damage, "SourceNetID", keys));
    const auto attacking = fighters_.find(source);
    if (source.empty() || attacking == fighters_.end()) return refuse("a source the room does not keep");
    Fighter& victim = *found->second;
    Fighter& attacker = *attacking->second;
    const std::string skill = TextOf(RoomRelay::Field(damage, "SourceSkillID", keys));
    const int index = static_cast<int>(IntOf(RoomRelay::Field(damage, "TriggerIndex", keys)));
    // Skill "S1" with trigger 2 gives "S1|2", so two triggers of one skill are never paired as the
    // same hit.
    const std::string key = skill + "|" + std::to_string(index);

    // Runs before the search so that an old hit cannot be paired: one kept at 1000 ms still counts
    // at 1500 and is gone at 1501.
    std::erase_if(recent_, [nowMs](const Hit& hit) { return nowMs - hit.at > DoubleHitWindowMs; });
    // The latest report of the other end that is not paired yet: the same hit, already counted.
    const auto latest = std::find_if(recent_.rbegin(), recent_.rend(), [&](const Hit& hit) {
        // The reporter must differ, because two equal reports from one member are two hits.
        return hit.source == source && hit.target == target && hit.key == key && hit.reporter != reporter;
    });
    if (latest != recent_.rend()) {
        WriteDecided(damage, latest->outcome, keys);
        // A reverse iterator's base lies one element further on, hence the step before converting.
        // Erasing makes each hit answer one report only: two reports from one end and then two
        // from the other count as two hits, not one or four.
        recent_.erase(std::next(latest).base());
        // The added, resisted and vampire fields stay empty here, so a caller finds no effect to
        // act on a second time.
        outcome.kind = Outcome::Kind::Repeated;
        return outcome;
    }

    // Checked only for a hit not yet counted; a paired report has returned above with the first
    // one's result.
    if (!HasSkill(*attacker.data, skill))
        return refuse("skill " + skill + ", which its source (character " + attacker.data->StaticID +
                      ") does not have");
    const auto row = Game::SkillTriggerStaticData::GetStaticData(skill, index);
    if (!row) return refuse("a trigger the tables do not hold");
    // The columns the formula and the roll read, copied: the table's row keeps caches that the client's thread fills.
    Game::SkillTriggerStaticData trigger;
    trigger.SKILL_ID = row->SKILL_ID;
    trigger.INDEX = row->INDEX;
    trigger.DMG_RATE = row->DMG_RATE;
    trigger.DMG_CONSTANT = row->DMG_CONSTANT;
    trigger.DMG_MaxHpRate = row->DMG_MaxHpRate;
    trigger.MaxDamageRate = row->MaxDamageRate;
    trigger.IsOnlyBoss = row->IsOnlyBoss;
    trigger.PROBABILITY = row->PROBABILITY;
    const std::string statusIds = row->STATUS_IDs;
    // A constant other than zero, or one positive rate, is enough to pass.
    if (trigger.DMG_CONSTANT == 0 && trigger.DMG_RATE <= 0 && trigger.DMG_MaxHpRate <= 0)
        return refuse("a trigger that does no damage");

    // Must precede the formula, which reads the statuses both fighters hold; an ended one would
    // still change the damage.
    Expire(victim, nowMs);
    if (&attacker != &victim) Expire(attacker, nowMs);
    // Stays in force until ApplyHit returns, so it covers the formula as well as the status roll
    // further down.
    eng::Random::ThreadScope draws(random_);
    // A miss the attacker's own client saw (a hit number shown on no damage) is one; the target's side cannot make
    // its fighter unhittable so.
    const ordered_json* shown = RoomRelay::Field(damage, "ShowHitValue", keys);
    // Only an explicit false or 0 counts as hidden; a record without the field counts as shown.
    const bool hidden =
        shown && ((shown->is_boolean() && !shown->get<bool>()) || (shown->is_number() && shown->get<double>() == 0));
    const auto typesRow = trigger.SkillStaticData();
    // A target immune to the skill's types takes no damage, but the trigger's statuses are still rolled (and
    // resisted), as in a single-player stage; a miss its attacker saw brings neither.
    const bool immune = typesRow && victim.data->IsImmunity(typesRow->TYPEs());
    // Damage 0 with a shown value is a miss when the source's owner sends it; the same record from
    // the target's side goes through the formula. A missing Damage also reads as 0.
    const bool missed = fromSource && !hidden && IntOf(RoomRelay::Field(damage, "Damage", keys)) == 0;
    // Read before the damage lands: the killing hit still rolls its statuses, while a hit on a
    // fighter already dead rolls none.
    const bool alive = victim.data->NowHP() > 0;

    // Stays as constructed for an immune target or a miss, so the steps below run the same way for
    // every case.
    Game::DamageInfo hit;
    if (!immune && !missed) {
        Game::FightCalculatorExtraInfo extra;
        extra.DamageInfo = std::make_shared<Game::DamageInfo>();
        extra.DamageInfo->SourceSkillID = skill;
        extra.DamageInfo->TriggerIndex = index;
        try {
            Game::FightCalculator::CalculatMissileDamageInfo(*victim.data, *attacker.data, trigger, extra);
        } catch (const std::exception& e) {
            eng::log::Error("room: the damage of skill {} could not be computed: {}", eng::log::Outside(skill, 80),
                            e.what());
            // No HP has changed yet and nothing was added to recent_, so the hit leaves no trace
            // but the ended statuses removed above.
            return refuse("a hit the formula cannot compute");
        }
        hit = *extra.DamageInfo;
    }
    // Damage is passed as negative healing: a hit of 120 adds -120.
    victim.data->AddHP(-hit.Damage, attacker.data->CharacterElement());
    // A fighter that hits itself drinks nothing, and outcome.vampire stays 0.
    if (hit.VampireValue > 0 && &attacker != &victim) {
        attacker.data->AddHP(hit.VampireValue, 0);
        outcome.vampire = hit.VampireValue;
    }
    // The trigger's statuses, as the single-player damage routine rolls them, each taking hold by the target's
    // resistances and held statuses.
    if (alive && !missed && trigger.PROBABILITY >= Game::MathHelper::RandomFloat(0.0f, 1.0f))
        for (const std::string& id : Game::DataTable::SplitList(statusIds)) {
            // The probability was drawn once for the whole list: at 0.25 about one hit in four
            // gets here, and then each id faces the target's resistance on its own.
            if (id.empty() || !Game::StatusStaticData::GetStaticData(id)) continue;
            auto status = std::make_shared<Game::StatusData>(source, id, std::string());
            if (!Game::FightCalculator::CalculatStatus(*victim.data, attacker.data.get(), *status)) {
                outcome.resisted.push_back(id);
                continue;
            }
            // Until here EndTime is a duration; Expire compares it with the book's clock. At
            // second 40 a status of 6 seconds ends at 46. Adding it unshifted would let the next
            // Expire drop it.
            status->EndTime = static_cast<float>(Since(nowMs) + status->EndTime);
            victim.data->AddStatus(status, nullptr);
            outcome.added.push_back(id);
        }

    // HP and shell are read after the statuses were added, so both ends are told the state the hit
    // finally left.
    Decided decided{hit.Damage,    hit.IsCriticalHit,    hit.VampireValue,
                    outcome.added, victim.data->NowHP(), victim.data->ShellValue()};
    WriteDecided(damage, decided, keys);
    // Stored with its reporter, so that only another member's report can pair with it. Refused and
    // repeated reports are never stored.
    recent_.push_back({source, target, key, reporter, nowMs, std::move(decided)});
    outcome.kind = Outcome::Kind::Applied;
    return outcome;
}

void RoomHpBook::WriteDecided(ordered_json& damage, const Decided& decided, const RoomKeyTable& keys) {
    // The record grows by these fields at most: room for them at once.
    auto& members = damage.get_ref<ordered_json::object_t&>();
    // The ten are the five fields below, the three empty lists, and the HP and shell; a new field
    // here needs the constant raised. get_ref throws on anything but an object, which ApplyHit has
    // ruled out.
    members.reserve(members.size() + kDecidedFields);
    RoomRelay::SetField(damage, "Damage", decided.damage, keys);
    RoomRelay::SetField(damage, "IsCriticalHit", decided.critical ? 1 : 0, keys);
    RoomRelay::SetField(damage, "ShowHitValue", 1, keys);
    RoomRelay::SetField(damage, "VampireValue", decided.vampire, keys);
    RoomRelay::SetField(damage, "SAddTStatusIDList", decided.added, keys);
    for (const char* list : kEmptyStatusLists)
        RoomRelay::SetField(damage, list, ordered_json::array(), keys);
    RoomRelay::SetField(damage, "PreHP", decided.hp, keys);
    RoomRelay::SetField(damage, "SHP", decided.shell, keys);
}

bool RoomHpBook::Refill(const std::string& objectId) {
    const auto found = fighters_.find(objectId);
    // The dead are refused here, so an item cannot revive; Fill is the call that does.
    if (found == fighters_.end() || found->second->data->NowHP() <= 0) return false;
    found->second->data->ResetHP();
    return true;
}

bool RoomHpBook::Fill(const std::string& objectId, std::int64_t nowMs) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return false;
    Fighter& fighter = *found->second;
    Expire(fighter, nowMs);
    std::vector<std::shared_ptr<Game::StatusData>> harmful;
    for (const auto& [stack, status] : fighter.data->StatusMap)
        if (status && !status->IsBUFF()) harmful.push_back(status);
    // ResetHP follows this loop, so that no harmful status is still held when the HP is set.
    // Helpful statuses stay.
    for (const auto& status : harmful) {
        status->StackCount = 1;
        fighter.data->RemoveStatus(status, nullptr);
    }
    fighter.data->ResetHP();
    return true;
}

bool RoomHpBook::AddStatus(const std::string& objectId, const ordered_json& record, std::int64_t nowMs,
                           const RoomKeyTable& keys) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end() || !record.is_object()) return false;
    const ordered_json* id = RoomRelay::Field(record, "StatusStaticID", keys);
    // The id must be text here; a number is not converted and ends in false.
    const auto row = id && id->is_string() ? Game::StatusStaticData::GetStaticData(id->get<std::string>()) : nullptr;
    if (!row) return false;
    // Only the status's id, its stacks and the time left are the owner's to say; its shell is the row's.
    Game::StatusData status(TextOf(RoomRelay::Field(record, "NetSourceObjID", keys)), row->ID, std::string());
    const ordered_json* left = RoomRelay::Field(record, Game::StatusData::EndTime_Key, keys);
    const double seconds = left && left->is_number() ? left->get<double>() : 0.0;
    // With a PERIOD of 10 and a short first tick the limit is 30: at second 40 a claim of 500 ends
    // at 70. A missing or negative time becomes 0, so the status ends at once.
    status.EndTime =
        static_cast<float>(Since(nowMs) + std::clamp(seconds, 0.0, static_cast<double>(LongestSeconds(*row))));
    const ordered_json* stacks = RoomRelay::Field(record, "StackCount", keys);
    // With a STACK_COUNT of 3 a claim of 9 gives 3, and a missing or fractional one gives 1. The
    // inner max keeps the upper bound from falling below the lower, which clamp does not allow.
    const int count =
        std::clamp(stacks && stacks->is_number_integer() ? stacks->get<int>() : 1, 1, std::max(1, row->STACK_COUNT));
    Fighter& fighter = *found->second;
    Expire(fighter, nowMs);
    // The record says what the fighter carries now: it replaces what the fighter held of that stack type.
    if (const auto held = fighter.data->StatusMap.find(row->STACK_TYPE);
        held != fighter.data->StatusMap.end() && held->second) {
        // Holds its own pointer, since the removal may erase the map entry that held refers to.
        const auto old = held->second;
        old->StackCount = 1;
        fighter.data->RemoveStatus(old, nullptr);
    }
    // Stacks are added one by one, each from its own copy, so no two calls share a status object.
    for (int i = 0; i < count; ++i) {
        auto copy = std::make_shared<Game::StatusData>(status);
        fighter.data->AddStatus(copy, nullptr);
    }
    return true;
}

bool RoomHpBook::AddStatus(const std::string& objectId, const std::string& statusId, std::int64_t nowMs) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end() || !Game::StatusStaticData::GetStaticData(statusId)) return false;
    auto status = std::make_shared<Game::StatusData>(std::string(), statusId, std::string());
    // About 31 years ahead, so Expire does not reach it within a room's life; RemoveStatus,
    // RemoveStatuses or a status that displaces it must end it.
    status->EndTime = static_cast<float>(Since(nowMs) + 1e9);
    found->second->data->AddStatus(status, nullptr);
    return true;
}

void RoomHpBook::RemoveStatus(const std::string& objectId, const std::string& statusId) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return;
    // Keeps the status alive past the loop, so that the removal happens after the walk over
    // StatusMap.
    std::shared_ptr<Game::StatusData> held;
    for (const auto& [stack, status] : found->second->data->StatusMap)
        if (status && status->StatusStaticID == statusId) held = status;
    if (!held) return;
    held->StackCount = 1;
    found->second->data->RemoveStatus(held, nullptr);
}

void RoomHpBook::RemoveStatuses(const std::string& objectId) {
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return;
    // Takes helpful and harmful statuses alike, unlike Fill, and does not reset the HP.
    std::vector<std::shared_ptr<Game::StatusData>> held;
    for (const auto& [stack, status] : found->second->data->StatusMap)
        if (status) held.push_back(status);
    for (const auto& status : held) {
        status->StackCount = 1;
        found->second->data->RemoveStatus(status, nullptr);
    }
}

std::vector<ordered_json> RoomHpBook::StatusRecords(const std::string& objectId,
                                                    const std::vector<std::string>& statusIds,
                                                    std::int64_t nowMs) const {
    std::vector<ordered_json> records;
    const auto found = fighters_.find(objectId);
    if (found == fighters_.end()) return records;
    // This const call expires nothing: a status past its end but not yet removed is still sent,
    // with 0 seconds left. Ids the fighter does not hold are skipped.
    for (const auto& [stack, status] : found->second->data->StatusMap)
        if (status && std::find(statusIds.begin(), statusIds.end(), status->StatusStaticID) != statusIds.end()) {
            // Stored ends are on this book's clock, which means nothing to a receiver, so the
            // field is rewritten as time left: an end of 46 at second 40 is sent as 6.
            ordered_json record = status->ToRoomJson(Since(nowMs));
            // The time left, under the field name the receiver reads before any short key.
            record[Game::StatusData::EndTime_Key] = std::max(0.0, static_cast<double>(status->EndTime) - Since(nowMs));
            records.push_back(std::move(record));
        }
    return records;
}

std::shared_ptr<const Game::CharacterData> RoomHpBook::DataOf(const std::string& objectId) const {
    const auto found = fighters_.find(objectId);
    // Shares the live data rather than a snapshot: later hits show through the pointer, and it
    // stays valid after Remove.
    return found == fighters_.end() ? nullptr : found->second->data;
}

} // namespace room
