#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;
class SkillStaticData;

// One row of "StaticData/Character": every fighter, a player's role, a monster or a boss. The class also keeps the
// table (rows in table order with an id index), the scans over it, the model path rule, the element advantage
// rule and the start-up values read from the tuning constants.
class CharacterStaticData : public std::enable_shared_from_this<CharacterStaticData> {
public:
    static constexpr std::string_view TableName = "StaticData/Character";

    enum class CharacterType { None = 0, Boss = 1, Monster = 2, Player = 3 };
    // The same numbers that skills and statuses use for the elements in their type lists.
    enum class CharacterElement { None = 0, Light = 9, Dark = 10, Fire = 11, Water = 12, Thunder = 13, Wind = 14 };

    std::string ID;
    std::string Title;
    std::string NAME;
    std::string Description;
    std::string RarityImage;
    std::string FullScreenImage;
    std::string LobbyScreenImage;
    std::string LobbyScreenImageBG;
    std::string MODEL_NAME;
    int Element = 0;
    int SpecialWeapon = 0;
    std::string TYPE;
    int LEVEL = 0;
    int StarLimit = 0;
    std::string FragmentID;
    int FragmentCount = 0;
    int FragmentRoutine = 0;
    int InitialClass = 0;
    std::string Image;
    std::string RoleImage;
    std::string Icon;
    std::string ItemIcon;
    int LEARN_GROUP = 0;
    int EXP = 0;
    bool SubCharacter = false;
    std::string VersionControl;
    std::string ATTRIBUTE_ID;
    std::string DROP_ID;
    std::string Tags;
    std::string CollectSkill;
    std::string NormalSkills;
    std::string Skills;
    std::string CollectTimes;
    std::string CollectEfffects;
    std::string DashSkill;
    std::string ChangeSkill;
    std::string PowerUpSkill;

    // ---- the table ----
    // Returns at once when the table holds rows and force is false; otherwise clears it and stores every row under
    // its ID (a later row of the same id replaces the earlier one in its place).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<CharacterStaticData> GetStaticData(std::string_view id);
    // Every row in table order.
    static const std::vector<std::shared_ptr<CharacterStaticData>>& StaticDataList();
    static std::vector<std::shared_ptr<CharacterStaticData>> GetAllPlayer();
    static std::vector<std::string> GetIDList(CharacterType type);
    // "<id>-<localized name>" per row.
    static std::vector<std::string> GetIDNameList();
    // The first row of each distinct non-empty model name.
    static std::vector<std::shared_ptr<CharacterStaticData>> GetAllModelStatic();
    static std::shared_ptr<CharacterStaticData> GetStaticDataByLevel(std::string_view type, int level);
    // "Player/<name>" for a name that begins with "P", else "Monster/<name>".
    static std::string GetFullModelName(std::string_view name);
    // 1 when the first element beats the second, -1 when the second beats the first, else 0.
    static int CompareElement(CharacterElement first, CharacterElement second);

    // ---- start-up values from the tuning constants ----
    // "StartRole" split at "-".
    static std::vector<std::string> StartList();
    static std::string PlayerInitID_1();
    // The second start role, "183" when "StartRole" names fewer than two.
    static std::string PlayerInitID_2();
    // "StartPic" split at "-".
    static std::vector<std::string> PicInitID();
    static std::string InitShowLobbyRoleID();

    // ---- per row ----
    std::string CHAR_NAME() const;
    std::string CHAR_TITLE() const;
    // The localized description, kept once it is not empty.
    std::string DESC() const;
    std::string ModelPath() const;
    std::string FullModelName() const;
    // TYPE as an integer; None when it is not a number.
    // TYPE read as a number (cached; made when the table is filled).
    CharacterType GetCharacterType() const;
    bool IsPlayer() const { return GetCharacterType() == CharacterType::Player; }
    bool IsMonster() const { return GetCharacterType() == CharacterType::Monster; }
    // The attribute row ATTRIBUTE_ID, kept once the attribute table has it; a blank row before that.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;

    // DROP_ID, NormalSkills and Skills split at "-", empty entries kept (an empty cell gives one empty entry).
    const std::vector<std::string>& DropList() const;
    const std::vector<std::string>& NormalSkillList() const;
    const std::vector<std::string>& SkillList() const;
    // CollectTimes split at "-" and read as floats; entries that do not parse are dropped.
    const std::vector<float>& CollectTimeList() const;
    const std::vector<std::string>& CollectEfffectList() const;

    // Per genre of NormalSkillList, the first skill row of that genre (null entry when none).
    std::vector<std::shared_ptr<SkillStaticData>> GetNormalAttacks(int accountLevel) const;
    // The skill rows of SkillList that exist, in order.
    std::vector<std::shared_ptr<SkillStaticData>> GetMonsterSkills(int level) const;
    // The first normal skill, then every skill of SkillList.
    std::vector<std::string> GetCreateRoleAutoLearnSkillList() const;
    std::shared_ptr<SkillStaticData> GetChargeSkill() const;
    std::shared_ptr<SkillStaticData> GetChangeSkill() const;
    bool IsOwnGenre(std::string_view skillId) const;
    // The first row of the same TYPE and LEVEL + 1; null when none.
    std::shared_ptr<CharacterStaticData> GetNextLevel() const;
    // Levels up by experience: returns the row reached and updates `experience`.
    std::shared_ptr<CharacterStaticData> AddExp(int& experience, int added);

private:
    mutable std::optional<CharacterType> type_;
    mutable std::optional<std::string> desc_;
    mutable std::shared_ptr<Game::AttributeStaticData> attribute_;
    mutable std::optional<std::vector<std::string>> dropList_;
    mutable std::optional<std::vector<std::string>> normalSkillList_;
    mutable std::optional<std::vector<std::string>> skillList_;
    mutable std::optional<std::vector<float>> collectTimeList_;
    mutable std::optional<std::vector<std::string>> collectEffectList_;
};
ENG_RECORD_DECLARE(CharacterStaticData)

} // namespace Game
