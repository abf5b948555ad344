#pragma once

#include <functional>
#include <optional>

#include "activities/data/SerialNumberRecords.h"
#include "core/ui/PanelKit.h"

namespace eng::ui {
class RawImage;
} // namespace eng::ui

namespace Game {

// One row of the gift-code panel's event list: the event's name, text, picture and deadline; a press hands the
// event on unless its deadline has passed.
class SerialNumberEventObject final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_SERIAL_NUMBER_EVENT_OBJECT_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::RawImage>, Icon)                                                                               \
    F(eng::Ref<eng::ui::Text>, Name, Desc, TimeLimit)                                                                  \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_SERIAL_NUMBER_EVENT_OBJECT_FIELDS)

    std::function<void(const SerialNumberEvent&)> onClick;
    // The event shown; none until SetData.
    std::optional<SerialNumberEvent> SerialNumberEventData;

    // Shows the event (nothing changes without one): name, text, its picture when it has one, and the deadline
    // line exactly for a time-limited event, red once the game clock is past it.
    void SetData(const SerialNumberEvent* inEvent);
    void OnClick();

    std::string_view TypeName() const override {
        return "SerialNumberEventObject";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    bool Expired() const;
};
ENG_RECORD_DECLARE(SerialNumberEventObject)
ENG_REGISTER_COMPONENT(SerialNumberEventObject)

} // namespace Game
