#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace eng::ui {
class InputField;
class RawImage;
} // namespace eng::ui

namespace Game {

class SerialNumberEvent;

// The code-entry section of the gift-code panel: the input, the banner, the error line, the exchange and close
// buttons. A press within five seconds (application time) of the last accepted one is ignored and counts down.
class SerialNumberEventInfo final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;
    // Seconds between two accepted presses.
    static constexpr double ClickInterval = 5.0;

#define GC_SERIAL_NUMBER_EVENT_INFO_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::InputField>, SerialNumberInput)                                                                \
    F(eng::Ref<eng::ui::RawImage>, Banner)                                                                             \
    F(eng::Ref<eng::ui::Text>, ErrorText)                                                                              \
    F(eng::Ref<eng::ui::Button>, ExchangeButton, CloseButton)                                                          \
    F(std::string, DefaultBannerTexture)
    ENG_DECLARE_FIELDS(GC_SERIAL_NUMBER_EVENT_INFO_FIELDS)

    // Gets the chosen event's id (empty when none) and the typed code.
    std::function<void(const std::string& inEventID, const std::string& inSerialNumber)> onClick;
    std::function<void()> onClose;
    std::string EventID;
    // Application seconds of the last accepted press; 0 at first.
    double LastClickTime = 0;
    bool ShowTimeLimit = false;

    // Clears the input, the error line and the event; with an event, takes its id and its banner when it has one.
    void SetData(const SerialNumberEvent* inEvent);
    // The exchange button.
    void OnClick();
    void OnClose();
    // The whole seconds left of a wait, the half seconds rounded to even.
    static long long SecondsLeft(double inLeft);

    std::string_view TypeName() const override {
        return "SerialNumberEventInfo";
    }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
ENG_RECORD_DECLARE(SerialNumberEventInfo)
ENG_REGISTER_COMPONENT(SerialNumberEventInfo)

} // namespace Game
