/*
 * Runs the code-entry section: SetData prepares it for one event, OnClick passes the event id and
 * the typed text to onClick, and Update writes the countdown of a refused press. LastClickTime and
 * ShowTimeLimit link the last two: OnClick sets them and Update reads them each frame until the
 * wait is over. The widgets are tested for null before use, so a layout may leave some out.
 */
#include "activities/data/SerialNumberEventInfo.h"

#include <cmath>

#include "activities/data/SerialNumberRecords.h"
#include "core/EngineHelper.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Game {

void SerialNumberEventInfo::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(ExchangeButton, *this, &SerialNumberEventInfo::OnClick);
    eng::ui::Listen(CloseButton, *this, &SerialNumberEventInfo::OnClose);
}

void SerialNumberEventInfo::OnEnable() {
    if (ErrorText) ErrorText->text.clear();
}

void SerialNumberEventInfo::SetData(const SerialNumberEvent* inEvent) {
    if (SerialNumberInput) SerialNumberInput->SetText("");
    if (ErrorText) ErrorText->text.clear();
    if (Banner) {
        // The previous event's picture goes first, so an event whose banner is empty or does not
        // decode falls back to the default name.
        Banner->texture.reset();
        Banner->textureName = DefaultBannerTexture;
    }
    // Cleared before the null test, so that with no event a press reports an empty id and not the
    // previous event's.
    EventID.clear();
    if (!inEvent) return;
    EventID = inEvent->ID();
    if (!inEvent->BannerBase64.empty() && Banner) {
        if (auto picture = EngineHelper::Base64ToTexture(inEvent->BannerBase64)) Banner->texture = picture;
    }
}

void SerialNumberEventInfo::OnClick() {
    const double now = eng::Time::realtimeSinceStartup();
    // A refused press leaves LastClickTime alone, so pressing again does not lengthen the wait:
    // after a press accepted at 12.0, one at 14.0 is refused and one at 17.0 goes through.
    if (now < LastClickTime + ClickInterval) {
        ShowTimeLimit = true;
        return;
    }
    LastClickTime = now;
    if (ErrorText) ErrorText->text.clear();
    if (onClick) onClick(EventID, SerialNumberInput ? SerialNumberInput->text() : std::string());
}

void SerialNumberEventInfo::OnClose() {
    if (onClose) onClose();
}

long long SerialNumberEventInfo::SecondsLeft(double inLeft) {
    const double floor = std::floor(inLeft);
    const double fraction = inLeft - floor;
    long long whole = static_cast<long long>(floor);
    // For example, 2.5 stays 2 because 2 is even, 3.5 becomes 4, and 0.3 becomes 0, so the
    // countdown can show 0 before it ends.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

void SerialNumberEventInfo::Update() {
    if (!ShowTimeLimit) return;
    const double now = eng::Time::realtimeSinceStartup();
    if (now < LastClickTime + ClickInterval) {
        if (ErrorText)
            ErrorText->text =
                UiText::GetFormat("UI_SerialNumber_TimeLimit", SecondsLeft(LastClickTime + ClickInterval - now));
        return;
    }
    // Dropping the flag makes the clearing below happen once; later frames return at the top and
    // leave the error line to others.
    ShowTimeLimit = false;
    if (ErrorText) ErrorText->text.clear();
}

ENG_RECORD_DEFINE(SerialNumberEventInfo, ENG_LISTED_FIELDS(GC_SERIAL_NUMBER_EVENT_INFO_FIELDS))

} // namespace Game
