#pragma once

#include <string>

namespace Game {

// The publisher's consent date (the Pendrix edition's terms and privacy consent), which the consent panel stores
// and the settings' push notice tells.

// The stored setting that holds the consent date.
inline constexpr const char* ContractTimeKey = "ContractTimeKey";

// Today's date of the device's local clock, year, month and day joined by "/" ("2024/3/7").
std::string ContractTodayString();

// The stored consent date, or today's date when none is stored.
std::string ContractSaveDateString();

} // namespace Game
