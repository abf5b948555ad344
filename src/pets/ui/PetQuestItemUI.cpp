/*
 * Draws one quest cell and runs its countdown. SetData derives the step from the quest's dispatch
 * record, and RefeshState turns the step into visible objects, time text, bar and _EndTime. Update
 * works only in the Dispatching step: it redraws the remaining time and, when the end is about to
 * pass, sets _NeedUpdate so that the next frame calls SetData again and picks the step anew.
 */
#include "pets/ui/PetQuestItemUI.h"

#include <fmt/format.h>

#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpanText.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "pets/PetQuest.h"
#include "pets/data/PetQuestStaticData.h"

namespace Game {

// Whole days are not shown: a span of 1 day, 2 hours and 5 minutes gives "2:05:00".
std::string PetQuestItemUI::CountdownText(eng::TimeSpan remaining) {
    return fmt::format("{}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

std::string PetQuestItemUI::DurationText(int minutes) {
    return eng::ToString(eng::TimeSpan::FromMinutes(minutes));
}

float PetQuestItemUI::Progress(eng::TimeSpan remaining, int costMins) {
    // Minutes become seconds here: with 60 minutes in all and 15 left, the result is 1 - 900 /
    // 3600 = 0.75. The special case for 0 avoids a division by zero. The result is not clamped.
    const double whole = costMins == 0 ? 1.0 : costMins * 60.0;
    return static_cast<float>(1.0 - remaining.TotalSeconds() / whole);
}

void PetQuestItemUI::OnAwake() {
    Listen(CellButton, &PetQuestItemUI::OnClick);
}

void PetQuestItemUI::SetData(std::shared_ptr<Game::PetQuestData> quest) {
    PetQuestData = std::move(quest);
    const auto row = PetQuestData ? PetQuestData->PetQuestStaticData() : nullptr;
    if (!row) {
        eng::log::Error("沒有任務資料 ID : {}", PetQuestData ? PetQuestData->QuestID : std::string());
        return;
    }
    ItemIconControl::GetIconSrpite(row->IconFullName(), QuestIcon.Get());
    EngineHelper::SetTextValue(QuestNameText.Get(), row->QuestName());
    // A level of 3 turns on the stars at indexes 0, 1 and 2 and turns off the rest, which matters
    // when a cell is reused for a quest of lower level.
    for (std::size_t i = 0; i < StarList.size(); ++i)
        EngineHelper::SetActivity(StarList[i].Get(), static_cast<int>(i) < row->Level);
    // Dispatching is chosen only when a dispatch record exists; RefeshState relies on that when it
    // dereferences the record.
    if (!PetQuestData->PetDispatchData)
        _QuestStep = eQuestStep::Normal;
    else if (PetQuestData->IsComplate())
        _QuestStep = eQuestStep::Rewarding;
    else
        _QuestStep = eQuestStep::Dispatching;
    RefeshState();
}

void PetQuestItemUI::RefeshState() {
    EngineHelper::SetActivity(NormalObject.Get(), _QuestStep == eQuestStep::Normal);
    EngineHelper::SetActivity(DispatchObject.Get(), _QuestStep == eQuestStep::Dispatching);
    EngineHelper::SetActivity(RewardingObject.Get(), _QuestStep == eQuestStep::Rewarding);
    const auto row = PetQuestData ? PetQuestData->PetQuestStaticData() : nullptr;
    switch (_QuestStep) {
    case eQuestStep::Rewarding:
        EngineHelper::SetTextValue(TimeText.Get(), "00:00:00");
        if (TimeBar) TimeBar->SetFillAmount(1.0f);
        _EndTime = eng::DateTime::MinValue;
        break;
    case eQuestStep::Normal:
        EngineHelper::SetTextValue(TimeText.Get(), DurationText(row ? row->CostMins : 0));
        if (TimeBar) TimeBar->SetFillAmount(0.0f);
        _EndTime = eng::DateTime::MinValue;
        break;
    case eQuestStep::Dispatching: {
        auto& dispatch = *PetQuestData->PetDispatchData;
        if (dispatch.JustStart) {
            // The player's own dispatch counts its whole time from the reply.
            _EndTime = TimeHelper::NowTime().AddMinutes(row ? row->CostMins : 0);
            // The flag is used up by the first fill, so a later refill of the same dispatch takes
            // FinishTime instead of starting the whole time again from now.
            dispatch.JustStart = false;
        } else {
            _EndTime = dispatch.FinishTime;
        }
        break;
    }
    }
}

void PetQuestItemUI::Update() {
    if (_QuestStep != eQuestStep::Dispatching || !PetQuestData) return;
    // The refill waits one frame after the flag was set, so that the end time has had a chance to
    // pass before SetData asks IsComplate again. The flag is cleared first, or the cell would
    // refill every frame.
    if (_NeedUpdate) {
        _NeedUpdate = false;
        SetData(PetQuestData);
        return;
    }
    if (PetQuestData->IsComplate()) {
        EngineHelper::SetTextValue(TimeText.Get(), "00:00:00");
        if (TimeBar) TimeBar->SetFillAmount(1.0f);
    }
    const eng::DateTime now = TimeHelper::NowTime();
    if (_EndTime < now) return;
    const eng::TimeSpan remaining = _EndTime - now;
    const auto row = PetQuestData->PetQuestStaticData();
    EngineHelper::SetTextValue(TimeText.Get(), CountdownText(remaining));
    if (TimeBar) TimeBar->SetFillAmount(Progress(remaining, row ? row->CostMins : 0));
    // Predicts whether the next frame goes past the end, taking this frame's length as the
    // measure: with 0.01 s left and a frame of 0.02 s the difference is -0.01, so the refill is
    // requested now.
    if (remaining.TotalSeconds() - eng::Time::deltaTime() < 0) _NeedUpdate = true;
}

void PetQuestItemUI::OnClick() {
    if (onClick) onClick(this);
}

ENG_RECORD_DEFINE(PetQuestItemUI, ENG_LISTED_FIELDS(GC_PET_QUEST_ITEM_UI_FIELDS))

} // namespace Game
