/*
 * Presents one new role on screen. SetItemData stores the item and runs Show, which puts up the
 * picture card, finds the role's dating row by the item's value, writes the name and, when that
 * row names a sound, writes the line and starts the voice. Once the clip's length is known, the
 * voice callback sets theWaitTime and starts CoVoicePhase. That routine clears PlaySound at its
 * end, which is how GetNewRoleShowPanel learns that the turn may finish.
 */
#include "shops/ui/GetNewRoleShow.h"

#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "content/TableText.h"
#include "core/TimeHelper.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/SoundControl.h"
#include "roles/data/RoleDateStaticData.h"
#include "shops/ui/ChangePetPic.h"

namespace Game {

void GetNewRoleShow::SetItemData(std::shared_ptr<Game::ItemData> inItem) {
    item_ = std::move(inItem);
    Show();
}

// For "a<b>x</b>c" the steps are "a", "a<b>x</b>" and "a<b>x</b>c": the '<' at 1 finds its second
// '>' at 8, so the next step starts at 9.
std::vector<std::string> GetNewRoleShow::DialogSteps(const std::string& inLine) {
    std::vector<std::string> steps;
    std::string built;
    std::size_t at = 0;
    while (at < inLine.size()) {
        std::size_t end = at + 1;
        if (inLine[at] == '<') {
            const std::size_t first = inLine.find('>', at);
            const std::size_t second = first == std::string::npos ? first : inLine.find('>', first + 1);
            end = second == std::string::npos ? inLine.size() : second + 1;
        }
        built.append(inLine, at, end - at);
        steps.push_back(built);
        at = end;
    }
    return steps;
}

void GetNewRoleShow::ShowDialog(const std::string& inLine) {
    if (inLine.empty() || !Dialog) return;
    // No wait separates the steps, so Dialog is left holding the whole line.
    for (const auto& step : DialogSteps(inLine))
        Dialog->text = step;
}

void GetNewRoleShow::ShowPicture() {
    if (!FX_Fairy_Show) return;
    eng::GameObject* parent = ShowCharacterParent ? ShowCharacterParent.Get() : &gameObject();
    eng::GameObject* made = eng::Instantiate(*FX_Fairy_Show, parent);
    if (!made) return;
    made->SetActive(true);
    AssetBundleControl::ResetFont(made);
    made->SetAsLastSibling();
    auto* picture = made->GetComponent<ChangePetPic>();
    if (!picture) return;
    if (picture->PetNameItem) picture->PetNameItem->SetActive(false);
    picture->SetItemData(item_);
}

void GetNewRoleShow::Show() {
    if (!item_) return;
    ShowPicture();
    const auto itemRow = item_->ItemStaticData();
    const std::string roleId = itemRow ? itemRow->Value : std::string();
    const auto dating = RoleDateStaticData::GetStaticData(roleId);
    if (!dating) eng::log::Error("new role {}: no dating row; shown without its line", eng::log::Outside(roleId));
    const auto [lineKey, sound] = dating ? dating->RoleIntroduceTalkAndSound() : RoleDateStaticData::TalkSound{};
    eng::log::Debug("RoleID : {}, Sound : {}", roleId, sound);
    if (Name) Name->text = item_->Name();
    // Without a sound neither the line nor the voice phase starts, and PlaySound stays true.
    if (sound.empty()) return;
    ShowDialog(LocalizationText::Get(lineKey));
    // The callback holds a Ref instead of this, because the panel may destroy the presentation
    // before the callback runs.
    eng::Ref<GetNewRoleShow> self(this);
    SoundControl::PlayDialogSound(std::string(table_text::Trim(sound)), 0, [self](float length, eng::AudioSource*) {
        GetNewRoleShow* show = self.Get();
        if (!show) return;
        eng::log::Debug("soundLength : {}", length);
        // With inSec at 10, a 12 s clip raises the wait to 12 and a 4 s clip leaves it at 10.
        if (length > show->inSec) show->inSec = length;
        show->theWaitTime = TimeHelper::NowTime().AddSeconds(show->inSec);
        show->StartCoroutine(show->CoVoicePhase());
    });
}

eng::Routine GetNewRoleShow::CoVoicePhase() {
    while (PlaySound && TimeHelper::NowTime() < theWaitTime)
        co_yield eng::WaitEndOfFrame{};
    PlaySound = false;
    eng::log::Debug("Sound Play Over");
}

ENG_RECORD_DEFINE(GetNewRoleShow, ENG_FIELD(PlaySound), ENG_FIELD(inSec),
                  ENG_LISTED_FIELDS(GC_GET_NEW_ROLE_SHOW_FIELDS))

} // namespace Game
