#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/LanguageStringList.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One gift window of the day: hours StartHour up to (not including) EndHour, its drop and the pet's two lines.
class PetSendEnergySetting {
public:
    int ID = 0;
    int StartHour = 0;
    int EndHour = 23;
    std::string DropID;
    // What the pet says while the gift waits, and after the claim.
    LanguageStringList PetDialog_1_Lang;
    LanguageStringList PetDialog_2_Lang;
};
ENG_RECORD(PetSendEnergySetting, ENG_FIELD(ID), ENG_FIELD(StartHour), ENG_FIELD(EndHour), ENG_FIELD(DropID),
           ENG_FIELD(PetDialog_1_Lang), ENG_FIELD(PetDialog_2_Lang))

// The server's gift windows.
class PetSendEnergyTable {
public:
    std::vector<std::shared_ptr<PetSendEnergySetting>> RewardDatas;

    // The first window, in list order, that holds the device's local hour now; null when none does.
    std::shared_ptr<PetSendEnergySetting> NowSettingData() const;
    // The same for an hour of the day (0 to 23).
    std::shared_ptr<PetSendEnergySetting> SettingDataAt(int hour) const;
};
ENG_RECORD(PetSendEnergyTable, ENG_FIELD(RewardDatas))

// The windows claimed on one day (a day number of the game clock).
class PetSendEnergyRecord {
public:
    std::int64_t Day = 0;
    std::vector<int> RewardIds;
};
ENG_RECORD(PetSendEnergyRecord, ENG_FIELD(Day), ENG_FIELD(RewardIds))

// The body of the record query and of the claim: the device's local time.
class PetEnergyRequest {
public:
    eng::DateTime LocalTime;
};
ENG_RECORD(PetEnergyRequest, ENG_FIELD(LocalTime))

// A list of windows as the server files it; the client does not read it.
class PetSendEnergySettingList {
public:
    std::vector<std::shared_ptr<PetSendEnergySetting>> theList;
};
ENG_RECORD(PetSendEnergySettingList, ENG_FIELD(theList))

} // namespace Game
