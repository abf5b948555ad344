#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Game {

// Feature switches: each switch is a number, and the account carries the switched-on numbers as one bit set in
// Base64 text (see BaseBitData). Every test decodes the text anew; nothing is cached, so a new login reply
// takes effect at once.
class VersionControlManager {
public:
    // The account's switch text, or nullopt while no account is loaded. The account model supplies it.
    using VersionInfoSource = std::function<std::optional<std::string>()>;

    explicit VersionControlManager(VersionInfoSource inAccountSource);

    // The account's switch text; empty while no account is loaded.
    std::string VersionInfo() const;
    // Whether the account model holds account data (its switch text may still be empty).
    bool HasAccountData() const;

    // False while no account is loaded; else true for an empty id; else the static test on the account's text.
    bool IsVersionActive(std::string_view inVersionID) const;
    // False while no account is loaded; else true when every id is empty or passes the static test (an empty
    // list gives true).
    bool IsVersionActive(std::span<const std::string> inVersionIDs) const;
    bool IsVersionActive(std::span<const std::string_view> inVersionIDs) const;
    bool IsVersionActive(std::initializer_list<std::string_view> inVersionIDs) const {
        return IsVersionActive(std::span<const std::string_view>(inVersionIDs.begin(), inVersionIDs.size()));
    }

    // False for an empty switch text; else true for an empty id; else false for an id that is not a decimal
    // integer (blanks around it and a sign are accepted); else whether that bit is set.
    static bool IsVersionActive(std::string_view inVersionInfo, std::string_view inCheckVersionID);
    // True for an empty list; else false for an empty switch text; else true when the first id is empty; else
    // true only when every id is a decimal integer whose bit is set (a later empty or non-numeric id fails).
    static bool IsVersionActive(std::string_view inVersionInfo, std::span<const std::string> inCheckVersionIDs);
    static bool IsVersionActive(std::string_view inVersionInfo, std::span<const std::string_view> inCheckVersionIDs);
    static bool IsVersionActive(std::string_view inVersionInfo, std::initializer_list<std::string_view> ids) {
        return IsVersionActive(inVersionInfo, std::span<const std::string_view>(ids.begin(), ids.size()));
    }

    // The switch of each language that the language panels offer, in panel order, by language number (as stored
    // under "Language").
    static std::span<const std::pair<int, std::string_view>> LanguageVersionMap();
    // The switch id of a language number; empty for one without a switch (COMPLEX, or no language).
    static std::string_view LanguageVersionID(int language);

    // Member names of a switch record, and error texts of switch checks.
    static constexpr std::string_view KEY = "ID";
    static constexpr std::string_view TimeKey = "OpenTime";
    static constexpr std::string_view ErrorVersion = "Version Disable";
    static constexpr std::string_view ErrorTimeUp = "Time's Up";

    // Switch ids that features test directly.
    static constexpr std::string_view GMVerID = "1";
    static constexpr std::string_view GMPassStageVerID = "2";
    static constexpr std::string_view GuildVerID = "3";
    static constexpr std::string_view FBVerID = "4";
    static constexpr std::string_view OpenURLVerID = "5";
    static constexpr std::string_view AnnounceVerID = "6";
    static constexpr std::string_view GamerWebViewVerID = "7";
    static constexpr std::string_view FBInviteVerID = "8";
    static constexpr std::string_view SerialNumberVerID = "9";
    static constexpr std::string_view FBFriendVerID = "10";
    static constexpr std::string_view JapSpecial = "23";
    static constexpr std::string_view Comment = "49";
    static constexpr std::string_view ShareVerID = "50";
    static constexpr std::string_view OldPlayerVerID = "51";
    static constexpr std::string_view Leader = "80";
    static constexpr std::string_view Equip5VerID = "81";
    static constexpr std::string_view Equip6VerID = "82";
    static constexpr std::string_view Equip7VerID = "83";
    static constexpr std::string_view Equip8VerID = "84";
    static constexpr std::string_view Skill4VerID = "85";
    static constexpr std::string_view Skill5VerID = "86";
    static constexpr std::string_view Pet4VerID = "87";
    static constexpr std::string_view Pet5VerID = "88";
    static constexpr std::string_view QuillonBase = "89";
    static constexpr std::string_view QuillonEquip5VerID = "90";
    static constexpr std::string_view QuillonEquip6VerID = "91";
    static constexpr std::string_view QuillonEquip7VerID = "92";
    static constexpr std::string_view QuillonEquip8VerID = "93";
    static constexpr std::string_view QuillonSkill4VerID = "94";
    static constexpr std::string_view QuillonSkill5VerID = "95";
    static constexpr std::string_view QuillonPet4VerID = "96";
    static constexpr std::string_view QuillonPet5VerID = "97";
    static constexpr std::string_view MonthCard = "112";
    static constexpr std::string_view MonthCard_AllLife = "113";
    static constexpr std::string_view BonusGift = "111";
    static constexpr std::string_view GrowthPlan = "121";
    static constexpr std::string_view LittleMaryVersionID_1 = "122";
    static constexpr std::string_view SignInReward = "126";
    static constexpr std::string_view SignInReward_Month = "127";
    static constexpr std::string_view FirstAddGold = "128";
    static constexpr std::string_view DoubleAddGold = "129";
    static constexpr std::string_view AddGold_A = "130";
    static constexpr std::string_view AddGold_B = "131";
    static constexpr std::string_view AddGold_C = "132";
    static constexpr std::string_view CostGoldReward_NewAccount = "133";
    static constexpr std::string_view FirstFailGame = "135";
    static constexpr std::string_view CustomStore = "137";
    static constexpr std::string_view CostGoldReward = "138";
    static constexpr std::string_view OnlineReward_NewAccount = "139";
    static constexpr std::string_view OnlineReward = "140";
    static constexpr std::string_view UnlimitedTower_01_40 = "144";
    static constexpr std::string_view UnlimitedTower_41_50 = "145";
    static constexpr std::string_view UnlimitedTower_51_60 = "146";
    static constexpr std::string_view UnlimitedTower_61_70 = "147";
    static constexpr std::string_view UnlimitedTower_71_80 = "148";
    static constexpr std::string_view NewAccountGuild = "150";
    static constexpr std::string_view GuildBossVerID = "154";
    static constexpr std::string_view Expedition = "155";
    static constexpr std::string_view GemSystem = "156";
    static constexpr std::string_view GuildActivitySkill = "159";
    static constexpr std::string_view FriendHelp = "160";
    static constexpr std::string_view Fashion = "161";
    static constexpr std::string_view Kesso = "164";
    static constexpr std::string_view TalentSystem = "166";
    static constexpr std::string_view RuneSystem = "167";
    static constexpr std::string_view ItemExchange = "168";
    static constexpr std::string_view AddGoldReward_Step = "175";
    static constexpr std::string_view WorldBossVerID = "176";
    static constexpr std::string_view ChangeLanguage = "177";
    // Shares its bit with the Vietnamese language.
    static constexpr std::string_view RuneUpgradeByGold = "181";
    static constexpr std::string_view GameFriendInviteCode = "194";
    static constexpr std::string_view CHTLanguage = "186";
    static constexpr std::string_view CHSLanguage = "187";
    static constexpr std::string_view ENGLanguage = "188";
    static constexpr std::string_view LuckyCat = "182";
    static constexpr std::string_view LuckyCat_NewAccount = "183";
    static constexpr std::string_view Quest_Role_Level_Class_Date = "224";
    static constexpr std::string_view Carnival_NewAccount = "260";
    static constexpr std::string_view Carnival = "261";
    static constexpr std::string_view DoubleAddGold_AllLife = "262";
    static constexpr std::string_view AddGoldRank = "263";
    static constexpr std::string_view AddGoldContinue = "264";
    static constexpr std::string_view ExtraDropCountSetting = "265";
    static constexpr std::string_view ActivitySignInReward = "517";
    static constexpr std::string_view ReturnSignInReward = "518";
    static constexpr std::string_view ActivityUnlimitedTower = "519";
    static constexpr std::string_view RoleFragment = "1000";
    static constexpr std::string_view EquipmentFragment = "1001";
    static constexpr std::string_view AdMod = "1002";
    static constexpr std::string_view Date = "1007";

private:
    template <class Ids> bool InstanceListActive(const Ids& ids) const;
    template <class Ids> static bool StaticListActive(std::string_view info, const Ids& ids);

    VersionInfoSource accountSource_;
};

} // namespace Game
