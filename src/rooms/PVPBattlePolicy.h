#pragma once

namespace Game {

// The king room's battle policy. So far the marker effect it puts over the own side's fighters, which the
// stored-team fight's replay uses too.
class PVPBattlePolicy {
public:
    static constexpr const char* PlayerEffectFile = "FX_KingTarget";
};

} // namespace Game
