/*
 * Shows the guild skill page: the player's points, the attack and HP bonuses by element, and a
 * list with one row per skill. The page's SetData runs once the skill record has been queried,
 * fills the header through RefreshInfo and then the list, whose cells hand each static row to a
 * GuildActivitySkillItem. A row checks level and points itself, asks the manager for the next
 * level, then redraws itself and has its page refresh the totals. Page and rows both read levels
 * from the record held by the account.
 */
#include "guilds/ui/GuildActivitySkillUIPanel.h"

#include <cstdio>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/VersionControlManager.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "items/ItemIconControl.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivitySkillUIPanel, ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_SKILL_PANEL_FIELDS))
ENG_RECORD_DEFINE(GuildActivitySkillItem, ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_SKILL_ITEM_FIELDS))

namespace {

// The bonus rows in page order: element, attack name key, HP name key.
struct ElementRow {
    // Only the key for the bonus lookup; the place on the page comes from the entry's position in
    // the table.
    int element;
    const char* attackKey;
    const char* hpKey;
};
// Entry i fills AttackAttrItemList[i] and HPAttrItemList[i], so reordering entries moves bonuses
// to other widgets. The first entry, element 14, goes to the first widget of both lists.
constexpr ElementRow kElementRows[] = {
    {14, "UI_GuildAQSkill_Info_9", "UI_GuildAQSkill_Info_10"}, {12, "UI_GuildAQSkill_Info_7", "UI_GuildAQSkill_Info_8"},
    {11, "UI_GuildAQSkill_Info_5", "UI_GuildAQSkill_Info_6"},  {10, "UI_GuildAQSkill_Info_3", "UI_GuildAQSkill_Info_4"},
    {9, "UI_GuildAQSkill_Info_1", "UI_GuildAQSkill_Info_2"},
};

// Takes a fraction and shows a percentage with one decimal: 0.125 gives "+12.5%", 0 gives "+0.0%".
std::string RateText(float rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rate) * 100.0);
    return std::string("+") + text + "%";
}

// Null without an account or before its record is set; the rows then count every skill as level 0.
std::shared_ptr<GuildActivityQuestSkillData> HeldSkills(const AccountData* data) {
    return data ? data->GuildActivityQuestSkillData : nullptr;
}

// Counts a missing manager as 0 points, so any level with a cost above 0 is refused in OnAddLevel.
int PointsOf(const GuildActivitySkillManager* skills) {
    return skills ? skills->Points() : 0;
}

// The cost of reaching the level; 0 without a cost row.
int CostOf(int level) {
    const auto row = GuildActivityQuestSkillLevelStaticData::GetStaticData(level);
    return row ? row->Cost : 0;
}

} // namespace

void GuildActivitySkillUIPanel::OnEnable() {
    const VersionControlManager* switches = Manager<VersionControlManager>();
    // The page switches itself off while its feature is not active, before any query is made.
    if (!switches || !switches->IsVersionActive(GuildActivitySkill)) {
        gameObject().SetActive(false);
        return;
    }
    if (GuildActivitySkillManager* skills = Manager<GuildActivitySkillManager>())
        skills->QueryData(false, Bind([](GuildActivitySkillUIPanel& page,
                                         std::shared_ptr<GuildActivityQuestSkillData>) { page.SetData(); }));
}

void GuildActivitySkillUIPanel::SetData() {
    // SetData runs after every enable, but the cell callback is bound to the list only the first
    // time.
    if (!listReady_) {
        ListCells(SkillList.Get(), GuildActivitySkillItem.Get(), &GuildActivitySkillUIPanel::DisplayItem);
        listReady_ = true;
    }
    if (!HeldSkills(AccountRecord())) return;
    RefreshInfo();
    if (!SkillList) return;
    // One cell per static row, so skills the player has not raised yet are listed too.
    SkillList->SetTotalCount(static_cast<int>(GuildActivityQuestSkillStaticData::Rows().size()));
    SkillList->RefillCells(0);
}

// Leaves the list alone, which lets a row call it after a level-up without refilling the cells,
// its own included.
void GuildActivitySkillUIPanel::RefreshInfo() {
    const AccountData* data = AccountRecord();
    const auto skills = HeldSkills(data);
    if (SimpleHeadPic) SimpleHeadPic->RefreshSelfIcon();
    // The conditional yields a temporary, which this const reference keeps alive until the method
    // ends.
    const auto& info = data ? data->Info : nullptr;
    if (PlayerName) PlayerName->text = info ? info->Name : std::string();
    if (Point) Point->text = std::to_string(PointsOf(Manager<GuildActivitySkillManager>()));
    if (!skills) return;
    for (std::size_t i = 0; i < std::size(kElementRows); ++i) {
        const auto bonus = skills->AttributeStaticDataByElement(kElementRows[i].element);
        // Each widget list is checked on its own, so a list shorter than the table, or one with an
        // empty slot, just shows fewer bonuses.
        if (i < AttackAttrItemList.size() && AttackAttrItemList[i])
            AttackAttrItemList[i]->SetData(LocalizationText::Get(kElementRows[i].attackKey), RateText(bonus->ATK_RATE));
        if (i < HPAttrItemList.size() && HPAttrItemList[i])
            HPAttrItemList[i]->SetData(LocalizationText::Get(kElementRows[i].hpKey), RateText(bonus->HP_RATE));
    }
}

// Uses the same Rows() that gave the list its count, so index and static row agree.
void GuildActivitySkillUIPanel::DisplayItem(eng::GameObject& cell, int index) {
    const auto& rows = GuildActivityQuestSkillStaticData::Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    if (auto* row = cell.GetComponent<Game::GuildActivitySkillItem>())
        row->SetData(rows[static_cast<std::size_t>(index)]);
}

void GuildActivitySkillItem::OnAwake() {
    Listen(AddLevelButton, &GuildActivitySkillItem::OnAddLevel);
}

// Takes the pointer by value, so OnAdded can pass the row's own field: the copy is made before the
// field is assigned.
void GuildActivitySkillItem::SetData(std::shared_ptr<GuildActivityQuestSkillStaticData> inRow) {
    _GuildActivityQuestSkillStaticData = std::move(inRow);
    const auto& row = _GuildActivityQuestSkillStaticData;
    if (!row) return;
    if (Icon) ItemIconControl::GetIconSrpite(row->Icon, Icon.Get());
    if (Info) Info->text = LocalizationText::Get(row->Info);
    const auto skills = HeldSkills(AccountRecord());
    const int level = skills ? skills->Level(row->ID) : 0;
    if (Level) Level->text = std::to_string(level) + "/" + std::to_string(row->MaxLv);
    // At the top level there is no next level to price, so "0" is shown. At 3 of 10 the text is
    // the cost of level 4.
    if (Cost) Cost->text = level == row->MaxLv ? "0" : std::to_string(CostOf(level + 1));
}

void GuildActivitySkillItem::OnAddLevel() {
    const auto& row = _GuildActivityQuestSkillStaticData;
    if (!row) return;
    GuildActivitySkillManager* manager = Manager<GuildActivitySkillManager>();
    const auto skills = HeldSkills(AccountRecord());
    const int level = skills ? skills->Level(row->ID) : 0;
    const std::string title = LocalizationText::Get("UI_MsgBox_Msg");
    // Comes before the points test, so a finished skill reports its maximum and not a lack of
    // points.
    if (level >= row->MaxLv) {
        MessageBoxControl::ShowMessage(title, LocalizationText::Get("UI_Skill_MaxLevel"));
        return;
    }
    // Points equal to the cost are enough: with a cost of 5, 5 points pass and 4 do not.
    if (PointsOf(manager) < CostOf(level + 1)) {
        MessageBoxControl::ShowMessage(title, LocalizationText::Get("UI_Guild_ActivitySkillLevelUp_Point"));
        return;
    }
    if (manager) manager->AddSkill(row->ID, Bind(&GuildActivitySkillItem::OnAdded));
}

// Redraws the row first, from the account's record and not from inRecord, then the page's points
// and bonuses.
void GuildActivitySkillItem::OnAdded(std::shared_ptr<GuildActivityQuestSkillData> inRecord) {
    SetData(_GuildActivityQuestSkillStaticData);
    // The page the row belongs to. The panel registry would hand out the same page, but it moves a page it finds
    // under the canvas to the canvas itself, which would take it out of the guild panel.
    if (auto* page = gameObject().GetComponentInParent<GuildActivitySkillUIPanel>()) page->RefreshInfo();
    // The success message needs a returned record; a null one still redraws but stays silent.
    if (inRecord) FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Skill_LevelUpFinish"), true, 0.0f);
}

} // namespace Game
