#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/RoleDate": a role's affection curve, the gifts it likes, its three date scenes (the
// affection level that unlocks each, its movie and picture) and its voice lines (gift replies, lobby lines and the
// introduction, each a text key and a sound).
class RoleDateStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RoleDate";

    // A text key (unlocalized) and the voice sound said with it.
    using TalkSound = std::pair<std::string, std::string>;

    int ID = 0;
    std::string DateGroup;
    std::string DateItem;
    int DateLV1 = 0;
    int DateLV2 = 0;
    int DateLV3 = 0;
    std::string DateMovie1;
    std::string DateMovie2;
    std::string DateMovie3;
    std::string DatePNG1;
    std::string DatePNG2;
    std::string DatePNG3;
    std::string Talk1;
    std::string Talk2;
    std::string Talk3;
    std::string Sound1;
    std::string Sound2;
    std::string Sound3;
    std::string LobbyTalk1;
    std::string LobbyTalk2;
    std::string LobbyTalk3;
    std::string LobbySound1;
    std::string LobbySound2;
    std::string LobbySound3;
    std::string RoleIntroduce;
    std::string RoleIntroduceSound;

    // Keyed by the decimal text of ID; of two rows with the same ID the first stays.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RoleDateStaticData> GetStaticData(std::string_view roleId);

    // The liked gifts' item ids: DateItem split at every "-", empty parts kept.
    std::vector<std::string> LikeItenList() const;
    // The reply to a gift: (Talk1, Sound1) for a liked one, else (Talk2, Sound2) or (Talk3, Sound3) at equal chance
    // from the shared generator.
    TalkSound TalkAndSound(bool isLike) const;
    // One of the three lobby lines at equal chance.
    TalkSound LobbyTalkAndSound() const;
    TalkSound RoleIntroduceTalkAndSound() const { return {RoleIntroduce, RoleIntroduceSound}; }
};
ENG_RECORD_DECLARE(RoleDateStaticData)

// A role's level-up as logged: the role, the experience added and the class and level reached. No client operation
// fills or sends it.
class RoleUpgradeLog {
public:
    std::string RoleID;
    int AddExp = 0;
    int RoleClass = 0;
    int RoleLevel = 0;
};
ENG_RECORD_DECLARE(RoleUpgradeLog)

// A role's affection gain as logged. No client operation fills or sends it.
class RoleDateUpgradeLog {
public:
    std::string RoleID;
    int AddDateExp = 0;
    int RoleDateLevel = 0;
};
ENG_RECORD_DECLARE(RoleDateUpgradeLog)

} // namespace Game
