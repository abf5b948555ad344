/*
 * Draws the state of a stored-team fight replay and takes the player's speed switch and camera
 * drags. Start writes the names once; RefreshData reads the round, fighters and round results
 * through the AIPVPControl reference on each call and keeps no copy of them. Without that control,
 * or its fight data, a refresh changes nothing. The speed switch works on the engine's global time
 * scale, not on the replay object.
 */
#include "challenges/ui/AIPVPHUD.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/AIPVPCamera.h"
#include "challenges/AIPVPControl.h"
#include "challenges/data/AIFightData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPHUD, ENG_FIELD(CharacterSprite), ENG_FIELD(PlayerWinItems), ENG_FIELD(EnemyWinItems),
                  ENG_LISTED_FIELDS(GC_AIPVP_HUD_FIELDS))

namespace {

std::shared_ptr<AccountData> OwnAccount() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// A missing fighter counts as 0, and the tiny divisor keeps a maximum HP of 0 from dividing by
// zero.
float HpShare(const CharacterControl* fighter) {
    if (!fighter || !fighter->CharacterData) return 0;
    const double most = static_cast<double>(fighter->CharacterData->MaxHP());
    return static_cast<float>(static_cast<double>(fighter->CharacterData->NowHP()) / (most > 0 ? most : 0.0001));
}

void SetIcon(eng::ui::Image* icon, const CharacterControl* fighter, const std::vector<std::string>& sprites) {
    const auto account = OwnAccount();
    if (!icon || !fighter || !fighter->CharacterData || !account) return;
    const int index = account->GetRoleIndex(fighter->CharacterData->StaticID);
    // A character that is not among the player's roles keeps the icon as it is.
    if (index >= 0 && index < static_cast<int>(sprites.size())) icon->sprite = sprites[static_cast<std::size_t>(index)];
}

// With finished at 2, only marks 0 and 1 can light, each if its round was won; later marks are
// switched off.
void ShowMarks(const std::vector<eng::Ref<eng::GameObject>>& marks, const std::vector<AIRoleFightInfo>& rounds,
               int finished) {
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (eng::GameObject* mark = marks[k].Get())
            mark->SetActive(static_cast<int>(k) < finished && AIFightData::IsRoundWon(rounds, static_cast<int>(k)));
}

} // namespace

void AIPVPHUD::OnAwake() {
    Listen(Speed, &AIPVPHUD::OnSpeedToggle);
}

void AIPVPHUD::Start() {
    const auto account = OwnAccount();
    if (PlayerName && account && account->Info) PlayerName->text = account->Info->Name;
    // The member AIPVPControl hides the class of that name, hence the Game:: prefix.
    Game::AIPVPControl* control = AIPVPControl.Get();
    if (EnemyName && control && control->AIFightData && control->AIFightData->Data && control->AIFightData->Data->Info)
        EnemyName->text = control->AIFightData->Data->Info->Name;
}

void AIPVPHUD::RefreshData() {
    Game::AIPVPControl* control = AIPVPControl.Get();
    if (!control || !control->AIFightData) return;
    // NowRound counts from 0, so it is also the number of finished rounds passed to ShowMarks
    // below.
    if (Round) Round->text = LocalizationText::Get("UI_Activity_AIPVPRound") + std::to_string(control->NowRound + 1);
    const CharacterControl* me = control->NowPlayer.Get();
    const CharacterControl* them = control->NowEnemy.Get();
    // Set without notice, so that a redraw does not run the sliders' change listeners.
    if (PlayerHP) PlayerHP->SetValueWithoutNotify(HpShare(me));
    if (EnemyHP) EnemyHP->SetValueWithoutNotify(HpShare(them));
    SetIcon(PlayerIcon.Get(), me, CharacterSprite);
    SetIcon(EnemyIcon.Get(), them, CharacterSprite);
    // Only finished rounds have marks; a round missing from a side's list is not won.
    ShowMarks(PlayerWinItems, control->AIFightData->PlayerInfos, control->NowRound);
    ShowMarks(EnemyWinItems, control->AIFightData->EnemyInfos, control->NowRound);
}

void AIPVPHUD::OnSpeedToggle(bool on) {
    // Only an exact match with the other replay speed is switched, so a time scale set for
    // something else stays as it is.
    const float scale = eng::Time::timeScale();
    if (on && scale == NormalSpeed)
        eng::Time::SetTimeScale(AddSpeed);
    else if (!on && scale == AddSpeed)
        eng::Time::SetTimeScale(NormalSpeed);
}

void AIPVPHUD::OnDrag(eng::ui::PointerEventData& data) {
    Game::AIPVPControl* control = AIPVPControl.Get();
    Game::AIPVPCamera* camera = control ? control->AIPVPCamera.Get() : nullptr;
    if (!camera) return;
    // A vertical drag changes the pitch and a horizontal one the yaw. Only the pitch is limited:
    // at 38, a delta.y of -5 leads to 43, which is cut to 40.
    camera->Rotation += eng::Vector3{-data.delta.y, data.delta.x, 0};
    camera->Rotation.x = std::clamp(camera->Rotation.x, MinPitch, MaxPitch);
}

} // namespace Game
