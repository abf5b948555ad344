#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/MemoryCensus.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"

namespace Game {

class AccountManager;
class ItemData;

// The game master's command panel, opened from the settings panel's GM toggle: input fields and buttons that
// change the account on the server through the GM request of the manager owning each area, force drops, enter
// any stage and show device reports. The game clock stands still while it is open. Its buttons are the template's
// objects named as the handlers below; each reports in a "msg" box.
//
// Number fields are read in one of three ways: "try" (not a 32-bit integer: the button does nothing), "try with a
// default" (not a number: the default) and "strict" (not a number, or empty: logged as a format error, nothing
// is sent).
class GmCmdUIControl final : public Panel<GmCmdUIControl> {
public:
    static constexpr const char* Name = "UI/GmCmdUIControl";
    static constexpr const char* MessageTitle = "msg";

    static inline float LoadStaticTime = 0;
    // The items of the last forced-drop run, shared by every panel.
    static inline std::vector<std::shared_ptr<ItemData>> TotalDropItems;

#define GC_GM_CMD_UI_CONTROL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::InputField>, SetMoney, AddItem, AddItemCount, AddItemLV, SkillLearnLevel, PetID, FeelValue,    \
      EnergyInput, FightValueField, DropID, DropCount, TeachingID, FromStageLevel, ToStageLevel, EnterStageLevel,      \
      QuestIDField, UnlimitedTowerLayerField)                                                                          \
    F(eng::Ref<eng::ui::Text>, MemInfo)
    ENG_DECLARE_FIELDS(GC_GM_CMD_UI_CONTROL_FIELDS)

    // Does nothing without a panel registry; otherwise pauses the game clock and opens (or re-shows) the panel.
    static void ShowPanel();
    // Resumes the game clock and hides the panel (it stays loaded).
    void OnClose();

    // The smaller of fightValue / 15000 and 3.
    static int GetEquipUseColor(int fightValue);
    // The item table's IDName texts containing the part (case-sensitive), one per line, in table order.
    static std::string QueryItemNames(std::string_view part);
    // The whole numbers first..last as texts (none when first > last).
    static std::vector<std::string> SceneRange(int first, int last);

    // The memory reports: a header with the count and the bytes of all, then one line per entry, largest first
    // (entries without a size after the sized ones, longest or most pixels first); at most MaxReportLines texture and
    // audio lines.
    static constexpr std::size_t MaxReportLines = 101;
    static std::string AnimationReport(std::vector<eng::census::AnimationEntry> clips);
    static std::string TextureReport(std::vector<eng::census::TextureEntry> textures);
    static std::string AudioReport(const std::vector<std::string>& models, std::vector<eng::census::AudioEntry> clips);
    // Thousands separated by ","; 0 as nothing.
    static std::string GroupedBytes(std::int64_t bytes);

    // The field readers: a 32-bit integer (surrounding blanks allowed), or none.
    static std::optional<int> TryInt(std::string_view text);
    static std::optional<std::int64_t> TryInt64(std::string_view text);

    // ---- buttons ----
    void OnSetMoney();
    void OnSetGold();
    void OnAddGuildPoint();
    void OnAddBattlePassPoint();
    void OnSetEnergy();
    void OnSetKingScore();
    void OnSetGuildBossPoint();
    void OnAddPVP1V1Score();
    void OnPVPFightValue();
    void OnChangePVP1V1ToNextWeek();
    void OnChangeGuildBossToNextWeek();
    void OnGuildBossDamage();
    void OnResetGuildQuest();
    void ResetGuildActivityQuest();
    void OnWorldBossDamage();
    void OnNextWorldBoss();
    void OnReStartExpedition();
    void OnEndExpedition();
    void OnEndAbyss();
    void OnResetAbyss();
    void OnNextAbyss();
    void OnResetAllActivity();
    void OnOpenAllScene();
    void OnResetSceneLimitCount();
    void OpenStage();
    void EnterStage();
    void OnChangeAID();
    void OnChangeDBID();
    void OnAddItem();
    void OnQueryItemByName();
    void SetPetFeel();
    void GMSetPetQuestComplate();
    void OnOpenAllRole();
    void OnGetAllPet();
    void OnGetAllPetAndSetFullFeel();
    void OnSetTouchHead();
    void OnResetCarnival();
    void OnCarnivalAddDay();
    void OnResetShop();
    void OnResetCustomStore();
    void CreateNewQuest();
    void OnNewQuest();
    void SetUnlimitedTowerLayer();
    void OnTestMail();
    void OnRestartFirstFailGame();
    void ResetSignIn();
    void UpdateSignIn();
    void SetReturnSignIn();
    void ResetAccount();
    void OnTeachingSet();
    void OnSetOneTeaching();
    void OnDrop();
    void OnPassSceneAnalysis();
    void OnAniMemory();
    void OnTextureMemory();
    void OnAudioMemory();
    void AutoLearnSkill() {}
    void OnCharacterGrow() {}

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    static void Say(const std::string& text);
    std::string Read(const eng::Ref<eng::ui::InputField>& field) const;
    // Strict reading: none (a logged format error) for a text that is not a number.
    std::optional<int> Strict(const eng::Ref<eng::ui::InputField>& field, const char* name) const;
    std::optional<int> Try(const eng::Ref<eng::ui::InputField>& field) const;
    void Show(const eng::Ref<eng::ui::InputField>& field, const std::string& text);

    eng::Routine DropRun(int count);
    void TakeDrop(int run, std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> items);
    eng::Routine TeachingRun(int id);
    void EndTeachingWait();

    bool waitingDrop_ = false;
    bool waitingTeaching_ = false;
};
ENG_RECORD_DECLARE(GmCmdUIControl)
ENG_REGISTER_COMPONENT(GmCmdUIControl)

} // namespace Game
