/*
 * Builds, reads and serialises the record of one status held by a fighter. The constructors fill
 * the ids and copy the shell amounts from the static row into the record, so hits wear down the
 * record's own copy through ShellDamage while the shared row stays as it was. Checks that depend
 * on the row go through StatusRow, which keeps the row and looks it up again when the id no longer
 * matches. ToRoomJson and FromRoomJson carry a record between game clocks by trading the end time
 * for the seconds left.
 */
#include "combat/data/StatusData.h"

#include <nlohmann/json.hpp>

#include "character/data/AttributeStaticData.h"
#include "combat/data/ShelvedAllocator.h"
#include "combat/data/StatusStaticData.h"
#include "content/RowKey.h"
#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"

namespace Game {

// SourceCharacter and row_ are not listed, so a record read from a message has NetSourceObjID but
// no source reference, and finds its row on first use.
ENG_RECORD_DEFINE(StatusData, ENG_FIELD(StatusStaticID), ENG_FIELD(SkillStaticID), ENG_FIELD(EndTime),
                  ENG_FIELD(NowTriggerTime), ENG_FIELD(StackCount), ENG_FIELD(DamageRate), ENG_FIELD(HPShell),
                  ENG_FIELD(HitCountShell), ENG_FIELD(NetSourceObjID))

StatusData::StatusData(const std::shared_ptr<Game::StatusStaticData>& row) : row_(row) {
    if (row) StatusStaticID = row->ID;
    CopyShell(row.get());
}

namespace {
// A function-local static is built on the first call, so the source can be set even during the
// static initialisation of another source file.
StatusData::FighterNetIdSource& NetIds() {
    static StatusData::FighterNetIdSource source;
    return source;
}

// The id a record of the row names (copied once, not assigned after an empty one), empty for none.
const std::string& IdOf(const Game::StatusStaticData* row) {
    static const std::string none;
    return row ? row->ID : none;
}
} // namespace

void StatusData::SetFighterNetIdSource(FighterNetIdSource source) {
    NetIds() = std::move(source);
}

std::optional<std::string> StatusData::FighterNetId(const Game::CharacterControl* fighter) {
    const auto& source = NetIds();
    // Calling an empty std::function throws, so an unset source has to be caught here.
    if (!fighter || !source) return std::nullopt;
    return source(fighter);
}

StatusData::StatusData(eng::Ref<Game::CharacterControl> source, const std::string& statusId, const std::string& skillId)
    : StatusStaticID(statusId), SkillStaticID(skillId), SourceCharacter(std::move(source)) {
    // Looks the row up by StatusStaticID, which the initialiser list has already set.
    CopyShell();
    if (auto id = FighterNetId(SourceCharacter.Get())) NetSourceObjID = std::move(*id);
}

StatusData::StatusData(eng::Ref<Game::CharacterControl> source, const std::shared_ptr<Game::StatusStaticData>& row,
                       const std::string& skillId)
    : StatusStaticID(IdOf(row.get())), SkillStaticID(skillId), SourceCharacter(std::move(source)), row_(row) {
    // With a null row the id is empty and this copies nothing: the shell stays 0 and
    // NowTriggerTime stays at -9999.
    CopyShell(row.get());
    if (auto id = FighterNetId(SourceCharacter.Get())) NetSourceObjID = std::move(*id);
}

std::shared_ptr<StatusData> StatusData::Make(eng::Ref<Game::CharacterControl> source,
                                             const std::shared_ptr<Game::StatusStaticData>& row,
                                             const std::string& skillId) {
    // allocate_shared takes the record and its reference counts from the allocator as one block.
    return std::allocate_shared<StatusData>(ShelvedAllocator<StatusData>(), std::move(source), row, skillId);
}

StatusData::StatusData(const std::string& sourceObjectId, const std::string& statusId, const std::string& skillId)
    : StatusStaticID(statusId), SkillStaticID(skillId), NetSourceObjID(sourceObjectId) {
    CopyShell();
}

void StatusData::CopyShell() {
    CopyShell(StatusRow());
}

void StatusData::CopyShell(const Game::StatusStaticData* row) {
    if (!row) return;
    HPShell = row->HPShell;
    HitCountShell = row->HitCountShell;
    // A DelayTrigger of 2.5 puts the first tick 2.5 seconds away; 0 leaves the -9999 that ticks on
    // the first frame.
    if (row->DelayTrigger > 0) NowTriggerTime = row->DelayTrigger;
}

std::shared_ptr<Game::StatusStaticData> StatusData::StatusStaticData() const {
    // Called for its effect on row_, which it refreshes when the id has changed.
    StatusRow();
    return row_;
}

const Game::StatusStaticData* StatusData::StatusRow() const {
    // An id without a row leaves row_ null, so the look-up is repeated on every call.
    if (!row_ || !SameRowKey(row_->ID, StatusStaticID)) row_ = Game::StatusStaticData::GetStaticData(StatusStaticID);
    return row_.get();
}

// The readers below take the kept row without a shared copy: each status that takes hold asks several of them.

bool StatusData::IsBUFF() const {
    const Game::StatusStaticData* row = StatusRow();
    return row && row->IsBuff;
}

bool StatusData::IsShell() const {
    const Game::StatusStaticData* row = StatusRow();
    return row && row->GivesShell();
}

bool StatusData::CanShell() const {
    return IsShell() && (HPShell >= 1 || HitCountShell > 0);
}

bool StatusData::IsMaxHPChange() const {
    const Game::StatusStaticData* row = StatusRow();
    return row && ChangesMaxHP(*row);
}

bool StatusData::ChangesMaxHP(const Game::StatusStaticData& row) {
    const auto& attr = row.AttributeStaticData();
    return attr->MAX_HP >= 1 || attr->HP_RATE > 0;
}

std::int64_t StatusData::ShellValue() const {
    return HitCountShell >= 1 ? HitCountShell : HPShell;
}

float StatusData::ShellValueRate() const {
    const Game::StatusStaticData* row = StatusRow();
    if (!row) return 0;
    // The row's full amount is above 0 here, so there is no division by zero. With 1 hit left of 4
    // the rate is 0.25.
    if (row->HitCountShell > 0) return static_cast<float>(HitCountShell) / static_cast<float>(row->HitCountShell);
    if (row->HPShell > 0) return static_cast<float>(HPShell) / static_cast<float>(row->HPShell);
    return 0;
}

// A counted hit is absorbed whole, whatever its size. Otherwise 50 damage on 30 shell points
// returns 20 and leaves 0, while 30 damage returns 0 and also leaves 0.
std::int64_t StatusData::ShellDamage(std::int64_t damage) {
    if (HitCountShell > 0) {
        --HitCountShell;
        return 0;
    }
    if (damage <= HPShell) {
        HPShell -= damage;
        return 0;
    }
    const std::int64_t excess = damage - HPShell;
    HPShell = 0;
    return excess;
}

nlohmann::ordered_json StatusData::ToRoomJson(double now) const {
    // The change is made on a copy, so the held record keeps its absolute end time. An end at 130
    // with now at 100 is sent as 30.
    StatusData copy = *this;
    copy.EndTime = static_cast<float>(EndTime - now);
    return JsonSerializer::SerializeToJson(copy);
}

std::shared_ptr<StatusData> StatusData::FromRoomJson(const nlohmann::ordered_json& message, double now) {
    auto status = JsonSerializer::Deserialize<StatusData>(message);
    if (!status) {
        eng::log::Error("a room status message is not a status record: {}", message.dump());
        return nullptr;
    }
    // Counts from the receiver's own clock: 30 seconds left at a local time of 500 ends at 530.
    status->EndTime = static_cast<float>(now + status->EndTime);
    return status;
}

} // namespace Game
