#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RawImage.h"

namespace Game {

// The lobby's picture carousel: the current picture in MarqueeImage2 and the next in MarqueeImage1. Each picture
// stays its CarouseTimes entry of seconds (game clock), then the carousel steps on, wrapping after the last; the
// arrow buttons step by hand and stop at either end. The pictures and their times come from the template.
class MarqueeImageUIControl final : public eng::Component {
public:
    // The pictures' texture names, in carousel order.
    std::vector<std::string> TextureList;
    // The next picture and the current one.
    eng::Ref<eng::ui::RawImage> MarqueeImage1;
    eng::Ref<eng::ui::RawImage> MarqueeImage2;
    // When the carousel next steps on by itself (game clock).
    eng::DateTime NextChangeTime;
    float ChangeTime = 7.0f;
    // Seconds each picture stays, one per picture; a picture without an entry stays ChangeTime seconds.
    std::vector<float> CarouseTimes;
    int CurrentIndex = 0;
    int NextIndex = 1;

    MarqueeImageUIControl();

    std::string_view TypeName() const override { return "MarqueeImageUIControl"; }
    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Update() override;

    // One picture to the right (forward) or left (back); nothing at the last or first picture.
    void ChangeRight(bool right);
    void Init() {}

private:
    // Sets the next index and change time and shows the current and next pictures.
    void Redraw();
};
ENG_RECORD_DECLARE(MarqueeImageUIControl)
ENG_REGISTER_COMPONENT(MarqueeImageUIControl)

} // namespace Game
