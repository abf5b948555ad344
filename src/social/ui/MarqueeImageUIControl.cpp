/*
 * Steps through a list of pictures, on a timer and by hand. Update and ChangeRight move
 * CurrentIndex and then go through Redraw, which derives NextIndex, the next change time and both
 * textures from it, so a step by hand also starts a full stay for the new picture. While
 * TextureList is empty, neither changes anything.
 */
#include "social/ui/MarqueeImageUIControl.h"

#include "core/TimeHelper.h"
#include "engine/assets/BindByPath.h"

namespace Game {

MarqueeImageUIControl::MarqueeImageUIControl() : NextChangeTime(TimeHelper::NowTime()) {}

void MarqueeImageUIControl::Awake() {
    eng::BindByPath(*this);
}

void MarqueeImageUIControl::Update() {
    if (TextureList.empty() || NextChangeTime > TimeHelper::NowTime()) return;
    // With 3 pictures, index 1 goes to 2, and index 2 gives 3 >= 3 and wraps to 0.
    CurrentIndex = CurrentIndex + 1 >= static_cast<int>(TextureList.size()) ? 0 : CurrentIndex + 1;
    Redraw();
}

void MarqueeImageUIControl::ChangeRight(bool right) {
    const int count = static_cast<int>(TextureList.size());
    if (count == 0) return;
    if (right) {
        if (CurrentIndex >= count - 1) return;
        ++CurrentIndex;
    } else {
        if (CurrentIndex <= 0) return;
        --CurrentIndex;
    }
    Redraw();
}

void MarqueeImageUIControl::Redraw() {
    const int count = static_cast<int>(TextureList.size());
    if (count == 0) return;
    // CurrentIndex is a public, recorded field and may hold a value that does not fit the list, so
    // it is brought into range before it indexes anything.
    if (CurrentIndex < 0 || CurrentIndex >= count) CurrentIndex = 0;
    NextIndex = CurrentIndex + 1 >= count ? 0 : CurrentIndex + 1;
    const auto current = static_cast<std::size_t>(CurrentIndex);
    const float stay = current < CarouseTimes.size() ? CarouseTimes[current] : ChangeTime;
    NextChangeTime = TimeHelper::NowTime().AddSeconds(stay);
    if (MarqueeImage2) MarqueeImage2->textureName = TextureList[current];
    if (MarqueeImage1) MarqueeImage1->textureName = TextureList[static_cast<std::size_t>(NextIndex)];
}

ENG_RECORD_DEFINE(MarqueeImageUIControl, ENG_FIELD(TextureList), ENG_FIELD(MarqueeImage1), ENG_FIELD(MarqueeImage2),
                  ENG_FIELD(ChangeTime), ENG_FIELD(CarouseTimes), ENG_FIELD(CurrentIndex), ENG_FIELD(NextIndex))

} // namespace Game
