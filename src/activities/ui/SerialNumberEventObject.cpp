/*
 * Shows one gift-code event in a row and passes it on when pressed. SetData keeps a copy of the
 * event, which Expired and OnClick later read, so the caller's record need not outlive the call.
 */
#include "activities/ui/SerialNumberEventObject.h"

#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/math/Color.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RawImage.h"

namespace Game {

void SerialNumberEventObject::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(Button, *this, &SerialNumberEventObject::OnClick);
}

bool SerialNumberEventObject::Expired() const {
    // The end moment itself still counts as valid. Events without a time limit are not told apart
    // here, so callers check IsTimeLimit themselves.
    return SerialNumberEventData && TimeHelper::NowTime() > SerialNumberEventData->EndTime;
}

void SerialNumberEventObject::SetData(const SerialNumberEvent* inEvent) {
    if (!inEvent) return;
    SerialNumberEventData = *inEvent;
    if (Name) Name->text = inEvent->Name;
    if (Desc) Desc->text = inEvent->Desc;
    if (!inEvent->IconBase64.empty() && Icon) {
        if (auto picture = EngineHelper::Base64ToTexture(inEvent->IconBase64)) Icon->texture = picture;
    }
    if (!TimeLimit) return;
    if (eng::GameObject* line = TimeLimit->gameObject().parent()) line->SetActive(inEvent->IsTimeLimit);
    if (!inEvent->IsTimeLimit) return;
    const eng::DateTime end = inEvent->EndTime;
    TimeLimit->text = UiText::GetFormat("UI_SerialNumber_ExchangeTimeLimit", end.Year(), end.Month(), end.Day());
    // Expired reads the stored copy, so it must be assigned first. The colour is set only here,
    // whereas OnClick checks the deadline again at the press.
    TimeLimit->color = Expired() ? eng::Color::red : eng::Color::white;
}

void SerialNumberEventObject::OnClick() {
    if (!SerialNumberEventData) return;
    if (SerialNumberEventData->IsTimeLimit && Expired()) return;
    if (onClick) onClick(*SerialNumberEventData);
}

ENG_RECORD_DEFINE(SerialNumberEventObject, ENG_LISTED_FIELDS(GC_SERIAL_NUMBER_EVENT_OBJECT_FIELDS))

} // namespace Game
