#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class StatusStaticData;

// One status on a fighter: its row id, stacks, end time, element rate and what is left of its shell.
class StatusData {
public:
    std::string StatusStaticID;
    int StackCount = 1;
    float EndTime = 0;
    float DamageRate = 0;
    // Shell hit points and shell hits left.
    std::int64_t HPShell = 0;
    int HitCountShell = 0;

    StatusData() = default;
    // A status of the row with one stack and the row's full shell.
    explicit StatusData(const std::shared_ptr<Game::StatusStaticData>& row);

    // The status row, looked up once and kept while the id is unchanged; null when missing.
    std::shared_ptr<Game::StatusStaticData> StatusStaticData() const;
    // The row gives a shell.
    bool IsShell() const;
    // The row gives a shell and this status has some of it left.
    bool CanShell() const;
    // The row's attribute row changes the maximum hit points.
    bool IsMaxHPChange() const;
    // Takes one hit into the shell and returns the damage left over: a hit-count shell loses one count and takes
    // it all; a hit-point shell absorbs up to what it has left.
    std::int64_t ShellDamage(std::int64_t damage);

private:
    mutable std::shared_ptr<Game::StatusStaticData> row_;
};
ENG_RECORD_DECLARE(StatusData)

} // namespace Game
