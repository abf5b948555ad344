#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "account/data/ClassStarData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// The server's record of one stage for this account: stars won, entries today and paid resets. An element of
// the account's scene list and of the end-of-stage request and reply. A scene is open while the account holds its
// record and passed once the record has a star.
class SceneData {
public:
    std::string SceneID;
    // One character per star condition: "1" met, "0" not.
    std::string StarString = "000";
    // Entries of this stage today.
    int ToDayTimes = 0;
    // Paid resets of the daily entries used today.
    int ResetTimes = 0;
    // The player's share of the damage of a co-operative room battle.
    float PveDmgRate = 0;

    // The stage row of SceneID (no switch check), looked up on first use and kept.
    std::shared_ptr<SceneStaticData> StaticData();

    // The sum of the first three characters of the star string read as digits (others count 0).
    int Star() const {
        int sum = 0;
        for (std::size_t i = 0; i < StarString.size() && i < 3; ++i)
            if (StarString[i] >= '0' && StarString[i] <= '9') sum += StarString[i] - '0';
        return sum;
    }

private:
    std::shared_ptr<SceneStaticData> staticData_;
};

ENG_RECORD(SceneData, ENG_FIELD(SceneID), ENG_FIELD(StarString), ENG_FIELD(ToDayTimes), ENG_FIELD(ResetTimes),
           ENG_FIELD(PveDmgRate))

// The account's claimed star-reward steps of one chapter and stage kind (the account's chapter star list).
using SceneClassStarData = ClassStarData;

} // namespace Game
