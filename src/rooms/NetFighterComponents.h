#pragma once

namespace Game {

// The networked components of the fighter template, by their component index ("CI"): every client builds the
// list in this order, and the room server addresses its own commands ("HP", "King", "Revive", "Immunology") by it.
class NetFighterComponents {
public:
    static constexpr int Character = 0; // GNetCharacter: "R1", "Revive", and the policy's "King"
    static constexpr int Skill = 1;     // GNetSkillCharacter: "Sk", "Da", "HP", ...
    static constexpr int Status = 2;    // GNetStatusCharacter: "Buff", "Buffs", "Immunology"
    static constexpr int Move = 3;      // GNetMoveCharacter: "P", "D", "R", "M", "IP"
    static constexpr int Count = 4;
};

} // namespace Game
