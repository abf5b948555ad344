/*
 * Fills one quest row and keeps it current. SetData chooses between the waiting cover and the
 * guild, member and offered forms, and Update calls it again each frame once CDTime has passed.
 * Because of that repetition, pictures go through LoadOnce, which uses the guard made in OnAwake
 * to avoid asking for the same one again.
 */
#include "guilds/ui/GuildActivityQuestItem.h"

#include <cstdio>
#include <string>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/widgets/IconAsyncControl.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildActivityQuestUIPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestItem, ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_QUEST_ITEM_FIELDS))

namespace {

void Show(eng::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ShowImage(eng::ui::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

// Pads to two digits and raises negatives to zero: 7 gives "07", -3 gives "00".
std::string Two(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value < 0 ? 0 : value);
    return buffer;
}

// Loads the picture unless the image already shows it or asked for it last.
void LoadOnce(eng::ui::Image* image, const std::string& path, const std::shared_ptr<IconAsyncControl>& guard) {
    // A null image returns before the guard is touched, so a row whose images are not bound yet
    // gets through; with a bound image the guard must exist.
    if (!image || path.empty()) return;
    // While a load is under way the sprite still differs from the path. Without this look at the
    // last request, every frame would start the load again.
    const auto asked = guard->NowAsyncImageMap.find(image);
    if (image->sprite == path || (asked != guard->NowAsyncImageMap.end() && asked->second == path)) return;
    IconAsyncControl::LoadIcon(path, image, guard);
}

} // namespace

void GuildActivityQuestItem::OnAwake() {
    _IconGuard = std::make_shared<IconAsyncControl>();
    Listen(gameObject(), &GuildActivityQuestItem::OnClick);
}

void GuildActivityQuestItem::SetData(const std::shared_ptr<Game::GuildActivityQuestData>& inData) {
    if (!GuildPanel::GuildData()) return;
    // Stored before the null test, so passing null detaches the row: Update then does nothing and
    // the last look stays.
    GuildActivityQuestData = inData;
    if (!inData) return;
    // A waiting row gets only its cover here; name, stars and progress are filled by the first
    // Update after CDTime. A CDTime equal to now counts as over.
    if (inData->CDTime > TimeHelper::NowTime()) {
        Show(Waitting.Get(), true);
        Show(QuestInfo.Get(), false);
        return;
    }
    Show(Waitting.Get(), false);
    Show(QuestInfo.Get(), true);
    const auto row = inData->StaticRow();
    const auto questRow = inData->QuestRow();
    if (QuestName) QuestName->text = questRow ? LocalizationText::Get(questRow->Info) : std::string();
    const int level = row ? row->Level : 0;
    // Level 2 lights the stars at index 0 and 1. Without a static row the level is 0 and no star
    // is lit.
    for (std::size_t i = 0; i < StarList.size(); ++i)
        if (eng::ui::Image* star = StarList[i].Get())
            star->sprite = static_cast<int>(i) + 1 <= level ? StarActiveImage : StarInactiveImage;
    if (Score) Score->text.clear();

    const int target = GuildActivityQuestUIPanel::Target(*inData);
    const int value = inData->QuestData ? inData->QuestData->Value : 0;
    if (GuildActivityQuestUIPanel::IsGuildQuest(inData.get())) {
        Show(GuildQuestObject.Get(), true);
        Show(MyQuestObject.Get(), false);
        ShowImage(QuestIcon.Get(), false);
        if (const auto guild = GuildPanel::GuildData()) {
            // The parts go to sign, frame and background by position. Parts beyond the third are
            // ignored, and with fewer the remaining images keep their picture.
            const std::vector<std::string> parts = DataTable::SplitList(guild->Icon, '-');
            eng::ui::Image* images[] = {GuildIcon.Get(), GuildFrame.Get(), GuildBg.Get()};
            for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
                LoadOnce(images[i], GuildIconPath + parts[i], _IconGuard);
        }
        GuildActivityQuestUIPanel::ShowProgress(ProgressText.Get(), ProgressImage.Get(), value, target);
        return;
    }
    // Past this point the quest is either the member's own or merely on offer; both show the
    // quest's icon, but only the member's has progress.
    const bool mine = GuildActivityQuestUIPanel::IsMemberQuest(inData.get());
    Show(GuildQuestObject.Get(), false);
    Show(MyQuestObject.Get(), mine);
    ShowImage(QuestIcon.Get(), true);
    if (questRow && !questRow->Icon.empty()) LoadOnce(QuestIcon.Get(), questRow->IconFullName(), _IconGuard);
    if (!mine) {
        GuildActivityQuestUIPanel::ShowProgress(ProgressText.Get(), ProgressImage.Get(), 0, target);
        return;
    }
    // Quest types that need no saving are recomputed on each fill, before the progress is drawn.
    if (questRow && !QuestManager::IsNeedSave(static_cast<QuestManager::QuestType>(questRow->Type)))
        GuildActivityQuestUIPanel::RecomputeMemberQuest(*inData);
    // QuestData is read again instead of using value from above, which was taken before the
    // recompute.
    GuildActivityQuestUIPanel::ShowProgress(ProgressText.Get(), ProgressImage.Get(),
                                            inData->QuestData ? inData->QuestData->Value : 0, target);
}

void GuildActivityQuestItem::Update() {
    if (!GuildActivityQuestData) return;
    // Set ahead of the wait test, so the reminder is kept up to date on waiting rows as well.
    Show(Remind.Get(), GuildActivityQuestData->QuestData && GuildActivityQuestData->QuestData->IsCanReceieve());
    const eng::DateTime now = TimeHelper::NowTime();
    if (GuildActivityQuestData->CDTime > now) {
        // Also when the row was filled before its own fields were bound (a list's new cell).
        Show(Waitting.Get(), true);
        Show(QuestInfo.Get(), false);
        const eng::TimeSpan left = GuildActivityQuestData->CDTime - now;
        if (WaittingTime) WaittingTime->text = Two(left.Minutes()) + ":" + Two(left.Seconds());
        return;
    }
    Show(Waitting.Get(), false);
    Show(QuestInfo.Get(), true);
    // The argument is the member itself, taken by reference, so the store inside SetData is a
    // harmless self-assignment.
    SetData(GuildActivityQuestData);
}

void GuildActivityQuestItem::OnClick() {
    // Only switches the mark on; taking it off the other rows is left to the code outside this
    // class.
    Show(Select.Get(), true);
    if (onClick) onClick(*this);
}

} // namespace Game
