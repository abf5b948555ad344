/*
 * Tracks one status on a fighter, combining the shared table row with amounts that belong to this
 * status alone. The row tells whether a shell exists at all, while the counters copied from it at
 * construction tell how much is left and shrink with each hit.
 */
#include "combat/StatusData.h"

#include "character/AttributeStaticData.h"
#include "combat/StatusStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(StatusData, ENG_FIELD(StatusStaticID), ENG_FIELD(StackCount), ENG_FIELD(EndTime),
                  ENG_FIELD(DamageRate), ENG_FIELD(HPShell), ENG_FIELD(HitCountShell))

StatusData::StatusData(const std::shared_ptr<Game::StatusStaticData>& row) : row_(row) {
    // A null row leaves the defaults: an empty id, one stack and no shell.
    if (row) {
        StatusStaticID = row->ID;
        HPShell = row->HPShell;
        HitCountShell = row->HitCountShell;
    }
}

std::shared_ptr<Game::StatusStaticData> StatusData::StatusStaticData() const {
    // The id is compared as well because StatusStaticID is public and can change after the row was
    // kept. A failed lookup is not remembered, so it is tried again at the next call.
    if (!row_ || row_->ID != StatusStaticID) {
        row_ = Game::StatusStaticData::GetStaticData(StatusStaticID);
    }
    return row_;
}

bool StatusData::IsShell() const {
    const auto row = StatusStaticData();
    return row && row->GivesShell();
}

bool StatusData::CanShell() const {
    return IsShell() && (HPShell >= 1 || HitCountShell > 0);
}

bool StatusData::IsMaxHPChange() const {
    const auto row = StatusStaticData();
    if (!row) {
        return false;
    }
    const auto& attr = row->AttributeStaticData();
    return attr->MAX_HP >= 1 || attr->HP_RATE > 0;
}

std::int64_t StatusData::ShellDamage(std::int64_t damage) {
    // Hit counts go first and swallow a hit of any size, leaving HPShell untouched: with 2 counts
    // left, a hit of 1000 returns 0 and leaves 1.
    if (HitCountShell > 0) {
        --HitCountShell;
        return 0;
    }
    if (damage <= HPShell) {
        HPShell -= damage;
        return 0;
    }
    // Reached only when the hit exceeds the shell: a hit of 50 on 30 points empties it and returns
    // 20. With no shell left the full damage comes back.
    const std::int64_t excess = damage - HPShell;
    HPShell = 0;
    return excess;
}

} // namespace Game
