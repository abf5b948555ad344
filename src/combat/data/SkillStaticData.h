#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "character/data/TypeNumbers.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterStaticData;

// A row of the skill table ("StaticData/SKILL"). A genre (skill family) is the id of the family's first row, so
// a genre lookup is a row lookup.
class SkillStaticData {
public:
    // Element type codes of TYPE: 1-7 buff codes, 8-14 damage codes.
    enum class ElementType {
        None = 0,
        Physical_Buff,
        Light_Buff,
        Dark_Buff,
        Fire_Buff,
        Water_Buff,
        Thunder_Buff,
        Wind_Buff,
        Physical_Debuff,
        Light_Debuff,
        Dark_Debuff,
        Fire_Debuff,
        Water_Debuff,
        Thunder_Debuff,
        Wind_Debuff
    };
    static constexpr int ChargeProperty = 2;

    std::string ID = "0";
    std::string LevelGroup;
    std::string SKILL_NAME;
    std::string SKILL_TIP;
    float HurtRateOnUI = 0;
    float HurtConstRateOnUI = 0;
    std::string SPRateOnUI;
    std::string ICON;
    int HitCount = 0;
    // Skill class and priority; 2 marks a charge skill.
    int PROPERTY = 0;
    std::string ANIMATON_START;
    std::string ANIMATON_CASTING;
    std::string ANIMATON_FIRE;
    std::string AnimationKey_Start;
    std::string AnimationKey_Casting;
    std::string AnimationKey_Fire;
    float CD_TIME = 0;
    // The hold between casting and fire; the length of a skill driven by delayed triggers only.
    float CAST_TIME = 0;
    // Seconds of the fire clip during which the skill counts as in use.
    float USING_TIME = 0;
    int COMBO_GROUP = 0;
    int COMBO_STEP = 0;
    bool AUTO_LEARN = false;
    bool FollowTarget = false;
    // The main player's skill neither picks nor aims at the camera's target.
    bool CancelAutoSelectTarget = false;
    float SkillRotationSpeed = 0;
    int CAN_ROTATE = 0;
    int CAN_MOVE = 0;
    int INVINCIBILITY = 0;
    // The user's character element replaces the skill's types.
    bool IsOverwriteByCharacter = false;
    // Element type codes separated by "-".
    std::string TYPE = "0";
    int NORMAL_ATTACK_STEP = 0;
    std::string STATUS_IDs;
    std::string NetSTATUS_IDs;
    // Statuses whose stack types come off the user when the skill starts.
    std::string Remove_Status;
    std::string VersionControl;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that id, or null.
    static std::shared_ptr<SkillStaticData> GetStaticData(const std::string& id);
    // The first row of a genre: the row whose id is the genre.
    static std::shared_ptr<SkillStaticData> GetFirstStaticDataByGenre(const std::string& genre);
    // The first rows of the genres in list order; genres without a row are skipped.
    static std::vector<std::shared_ptr<SkillStaticData>>
    GetFirstStaticDataByGenreList(const std::vector<std::string>& genres);
    // The first row in table order with that combo group and step, or null.
    static std::shared_ptr<SkillStaticData> GetSkillDataByComboGroup(int group, int step);
    // The rows of the character's first normal skill and of its skill list; ids without a row are skipped.
    static std::vector<std::shared_ptr<SkillStaticData>>
    GetCreateRoleAutoLearnSkillList(const CharacterStaticData& character);
    // "0-NONE", then "id-name" for every row in table order whose id is in the character's skill list.
    static std::vector<std::string> GetIDNameList(const CharacterStaticData& character);
    // The part after the last "/" (the whole text without one).
    static std::string GetShortAnimationName(std::string_view path);

    std::string NAME() const;
    std::string TIP() const;
    std::string SPRateTip() const;
    std::string IconFullName() const;
    // floor(HurtRateOnUI x attack + HurtConstRateOnUI).
    int HurtOnUI(float attack) const;
    std::string ShortAnimationKeyName_Start() const { return GetShortAnimationName(AnimationKey_Start); }
    std::string ShortAnimationKeyName_Casting() const { return GetShortAnimationName(AnimationKey_Casting); }
    std::string ShortAnimationKeyName_Fire() const { return GetShortAnimationName(AnimationKey_Fire); }

    bool IsChargeSkill() const { return PROPERTY == ChargeProperty; }
    bool CanRotate() const { return CAN_ROTATE == 1; }
    bool CanMove() const { return CAN_MOVE == 1; }
    bool IsInvincibility() const { return INVINCIBILITY == 1; }

    // TYPE split at "-", cached. Every hit reads both: a cached answer is inline.
    const std::vector<std::string>& TYPEs() const { return _Types ? *_Types : SplitTypes(); }
    // TYPEs() read as numbers, cached (made when the table is filled).
    const TypeNumbers& TypeSet() const { return typeSet_ ? *typeSet_ : ReadTypeSet(); }
    // STATUS_IDs, NetSTATUS_IDs, Remove_Status and VersionControl split at "-" without empty entries, cached.
    const std::vector<std::string>& StatusList() const;
    const std::vector<std::string>& NetStatusList() const;
    const std::vector<std::string>& RemoveStatusList() const;
    const std::vector<std::string>& VersionList() const;
    // The damage element of the whole TYPE text (a damage code), else All.
    AttributeStaticData::Element Type() const;
    // The whole TYPE text as a number, 0 when it is not one (cached).
    int Element() const;

private:
    // TYPEs and TypeSet before their first answer is cached.
    const std::vector<std::string>& SplitTypes() const;
    const TypeNumbers& ReadTypeSet() const;

    mutable std::optional<std::vector<std::string>> _Types;
    mutable std::optional<TypeNumbers> typeSet_;
    mutable std::optional<int> element_;
    mutable std::optional<std::vector<std::string>> m_StatusList;
    mutable std::optional<std::vector<std::string>> m_NewStatusList;
    mutable std::optional<std::vector<std::string>> m_RemoveStatusList;
    mutable std::optional<std::vector<std::string>> _VersionList;
};
ENG_RECORD_DECLARE(SkillStaticData)

} // namespace Game
