/*
 * Runs a stage's countdown: each frame it reads the stage clock, writes the remaining time to the
 * display and announces at most one mark. Starting and stopping switch this countdown and the
 * mission control's clock together, so the two do not drift apart. Once the clock passes the
 * limit, the countdown switches itself off and a coroutine tells the level design at the end of
 * the frame.
 */
#include "stage/StageTimeControl.h"

#include <cmath>
#include <cstdio>

#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
constexpr const char* kRemainingFormatKey = "UI_MsgBox_LimitTimeRemaining";
constexpr const char* kMinuteKey = "UI_MsgBox_Minute";
constexpr const char* kSecondKey = "UI_MsgBox_Second";

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
} // namespace

std::string TimeShowInfo::MessageText() const {
    if (!Message.empty()) return Message;
    // Exactly 60 is still told in seconds, while 120 reads as 2 minutes. The division drops any
    // rest, so a mark of 90 would read as 1 minute.
    if (Time > 60)
        return LocalizationText::GetFormat(kRemainingFormatKey, Time / 60, LocalizationText::Get(kMinuteKey));
    return LocalizationText::GetFormat(kRemainingFormatKey, Time, LocalizationText::Get(kSecondKey));
}

void TimeShowInfo::ShowMessage() const {
    FloatingUpMessage::ShowMessage(MessageText(), true, 0.0f);
}

StageTimeControl::StageTimeControl() {
    // The order matters: Update only looks at the last entry, so the marks must rise toward the
    // back.
    TimeShowInfoList = {{1, 0.1f, {}},  {2, 0.1f, {}},   {3, 0.1f, {}},  {4, 0.1f, {}},  {5, 0.1f, {}},
                        {10, 0.1f, {}}, {30, 0.25f, {}}, {60, 0.5f, {}}, {120, 1.0f, {}}};
}

void StageTimeControl::Start() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->BattleHUDControl) stage->BattleHUDControl->InitTimeUI();
    // The limit must be in place before the countdown starts, or the first Update would measure
    // against the old one.
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr)
        LimitTime = static_cast<float>(design->LimitTime);
    StartLimitTime();
}

void StageTimeControl::StartLimitTime() {
    IsTimeRun = true;
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StageMissionControl->UpdateTime = true;
}

void StageTimeControl::StopLimitTime() {
    IsTimeRun = false;
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StageMissionControl->UpdateTime = false;
}

void StageTimeControl::AddTime(int inTime) {
    LimitTime += static_cast<float>(inTime);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->BattleHUDControl) stage->BattleHUDControl->OnAddTime(inTime);
}

float StageTimeControl::GetFinishTime() const {
    BattleStageControl* stage = BattleStageControl::Instance();
    return static_cast<float>(eng::Time::time()) - (stage ? stage->GameStartTime : 0.0f);
}

void StageTimeControl::SetFinishTime(float inFinishTime) {
    // The inverse of GetFinishTime: at time 100, a value of 30 puts the start at 70, so 30 seconds
    // have passed.
    if (BattleStageControl* stage = BattleStageControl::Instance())
        stage->GameStartTime = static_cast<float>(eng::Time::time()) - inFinishTime;
}

void StageTimeControl::SetTimeMessage(float inTime, const std::string& inMessage) {
    // The match is exact, so 29.5 finds no mark, and marks already taken off the list are not
    // reached.
    for (auto& mark : TimeShowInfoList)
        if (static_cast<float>(mark.Time) == inTime) mark.Message = inMessage;
}

std::string StageTimeControl::FormatRemaining(float remaining) {
    if (remaining < 0) return "0:0";
    const int minutes = eng::Mathf::FloorToInt(remaining / 60.0f);
    // Both parts are rounded down: 125.9 seconds shows as "02:05".
    const int seconds = eng::Mathf::FloorToInt(std::fmod(remaining, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void StageTimeControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    // After the final wave the time can no longer run out, even if nobody stopped the countdown.
    if (!IsTimeRun || !stage || (design && design->IsFinalWaveOver)) return;
    RunTime = static_cast<float>(stage->StageMissionControl->FinishTime);
    if (LimitTime < RunTime) {
        // Cleared first, so that the next frame returns early and does not start a second
        // coroutine. The rest of this frame still updates the display.
        IsTimeRun = false;
        StartCoroutine(CoTimeUp());
    }
    const float remaining = LimitTime - RunTime;
    if (stage->BattleHUDControl)
        if (eng::ui::Text* text = stage->BattleHUDControl->TimeText.Get()) text->text = FormatRemaining(remaining);
    // At most one mark per frame: the largest one still to come.
    if (!TimeShowInfoList.empty() && remaining < static_cast<float>(TimeShowInfoList.back().Time)) {
        // A copy, because pop_back destroys the entry before it is shown.
        const TimeShowInfo mark = TimeShowInfoList.back();
        TimeShowInfoList.pop_back();
        // With a limit of 60, both the 120 and the 60 mark are taken off without a toast, and 30
        // is the first one shown.
        if (LimitTime > static_cast<float>(mark.Time)) mark.ShowMessage();
    }
}

eng::Routine StageTimeControl::CoTimeUp() {
    co_yield eng::WaitEndOfFrame{};
    // Looked up again after the wait, as the stage may have gone in the meantime.
    if (BattleStageControl* stage = BattleStageControl::Instance())
        if (LevelDesignControl* design = stage->LevelDesignControl.Get()) design->OnTimeUp();
}

} // namespace Game
