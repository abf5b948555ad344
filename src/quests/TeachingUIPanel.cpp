#include "quests/TeachingUIPanel.h"

#include <utility>

#include "account/AccountManager.h"
#include "core/GameControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "quests/TeachingManager.h"
#include "quests/TeachingStaticData.h"

namespace Game {

namespace {
eng::Ref<TeachingUIPanel>& Current() {
    static eng::Ref<TeachingUIPanel> current;
    return current;
}
} // namespace

TeachingUIPanel* TeachingUIPanel::Instance() {
    return Current().Get();
}

void TeachingUIPanel::ShowPanel(std::function<void(TeachingUIPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Top, std::move(inCallback));
}

void TeachingUIPanel::SetData(std::shared_ptr<TeachingStaticData> inRow) {
    NowTeachingID = inRow ? inRow->ID : 0;
    ShowStep(std::move(inRow));
}

void TeachingUIPanel::ShowStep(std::shared_ptr<TeachingStaticData> inRow) {
    if (!inRow) {
        Unfreeze();
        Hide();
        return;
    }
    _NowTeachingStaticData = inRow;
    if (inRow->SetComplated_OnStart) Save();
    if (inRow->ShowType == TeachingStaticData::eType::Ignore) {
        Next();
        return;
    }
    gameObject().SetAsLastSibling();
    // Leaving a freezing step for one that does not freeze lets game time run again.
    if (inRow->TimePause) {
        eng::Time::SetTimeScale(FrozenTimeScale);
        _TimeFrozen = true;
    } else {
        Unfreeze();
    }
}

void TeachingUIPanel::OnNext() {
    if (_NowTeachingStaticData) Next();
}

void TeachingUIPanel::Next() {
    const std::shared_ptr<TeachingStaticData> row = _NowTeachingStaticData;
    if (row->SetComplated_OnClick) Save();
    const auto& steps = TeachingStaticData::GetStaticDataList(NowTeachingID);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] == row) {
            ShowStep(steps[i + 1]);
            return;
        }
    Finish();
}

void TeachingUIPanel::Finish() {
    std::shared_ptr<TeachingStaticData> row = std::move(_NowTeachingStaticData);
    Unfreeze();
    if (row && !row->NoAutoSave) Save();
    // Hidden before the runner hears of the end: a follow-up it starts shows the overlay again, whole.
    Hide();
    if (onFinish) onFinish(std::move(row));
}

void TeachingUIPanel::TeachPause() {
    Unfreeze();
}

void TeachingUIPanel::TeachPauseCancel() {
    ShowStep(_NowTeachingStaticData);
}

void TeachingUIPanel::Unfreeze() {
    if (!_TimeFrozen) return;
    _TimeFrozen = false;
    eng::Time::SetTimeScale(1);
}

void TeachingUIPanel::Save() const {
    AccountManager* account = GameControl::HeldAccountManager();
    if (account && account->TeachingManager && NowTeachingID != 0)
        account->TeachingManager->SaveTeaching(NowTeachingID, [] {});
}

void TeachingUIPanel::OnAwake() {
    Current().Reset(this);
}

void TeachingUIPanel::OnDestroy() {
    Unfreeze();
    if (Current().Get() == this) Current().Reset();
}

ENG_RECORD_DEFINE(TeachingUIPanel, ENG_FIELD(PetDilaog))

} // namespace Game
