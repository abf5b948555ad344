/*
 * Fills one attribute row from strings and numbers and switches its optional parts on or off. The
 * text setters go through Write and most visibility changes through Show, both of which ignore an
 * absent part. The one-value SetData is the base state that SetData_Compare builds on. Pictures go
 * through the icon and sprite services instead, and the frame is finished in a load callback.
 */
#include "core/widgets/AttrItem.h"

#include <cmath>
#include <cstdio>

#include "core/ClientServices.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/WidgetServices.h"

namespace Game {

namespace {

void Show(eng::Component* part, bool visible) {
    if (part) part->gameObject().SetActive(visible);
}
void Write(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void AttrItem::WriteName(const std::string& inName) {
    Write(AttrName, inName);
}

void AttrItem::ResetFonts() {
    UiAssetLoader::ResetFont(&gameObject());
}

void AttrItem::SetData(const std::string& inName, const std::string& inValue) {
    Show(AttrValue_2.Get(), false);
    Show(Arrow.Get(), false);
    Show(Compareobject, false);
    WriteName(inName);
    Write(AttrValue_1, inValue);
    ResetFonts();
}

void AttrItem::SetData_Compare(const std::string& inName, const std::string& inValue, const std::string& inValue2) {
    // Must come first: SetData hides the comparison and the arrow, which are switched on again
    // below.
    SetData(inName, inValue);
    Show(Compareobject, true);
    Write(CompareValue, inValue2);
    Show(Arrow.Get(), true);
}

void AttrItem::SetData(const std::string& inName, const std::string& inValue1, const std::string& inValue2) {
    Show(AttrValue_2.Get(), true);
    Show(Arrow.Get(), true);
    WriteName(inName);
    Write(AttrValue_1, inValue1);
    Write(AttrValue_2, inValue2);
    ResetFonts();
}

// Below 1 the value is cut, not rounded: 0.999 becomes 99.9, then 99, and prints "+0.99". From 1
// up only the seven significant digits apply, which also hide float noise, so 1.1f prints "+1.1".
std::string AttrItem::FormatAddValue(float inValue) {
    double value = inValue;
    if (value < 1) {
        // The tiny margin keeps float inputs such as 0.29f (0.28999...) at their written two decimals.
        value = std::trunc(value * 100 + 1e-4) / 100;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "+%.7g", value);
    return buffer;
}

void AttrItem::SetAddValue(float inValue) {
    if (!NewAddValue) return;
    // Written as a negated test so that a NaN hides the text as well.
    if (!(inValue > 0)) {
        NewAddValue->gameObject().SetActive(false);
        return;
    }
    NewAddValue->gameObject().SetActive(true);
    NewAddValue->text = FormatAddValue(inValue);
}

void AttrItem::SetLock(bool isLock) {
    // Without a lock part the row has no locked state, so MainObject keeps its visibility.
    if (!LockObject) return;
    LockObject->SetActive(isLock);
    Show(MainObject, !isLock);
}

void AttrItem::SetLockInfo(const std::string& inInfo) {
    Write(LockInfo, inInfo);
}

void AttrItem::SetHeadPic(const std::string& inID) {
    if (!HeadPic) return;
    IconAsyncControl::LoadIcon(ClientServices::Current().Get<HeadIconPaths>().HeadPic(inID), HeadPic.Get());
}

void AttrItem::SetHeadFrame(const std::string& headFrame) {
    if (!HeadFrame) return;
    auto& services = ClientServices::Current();
    const std::string id = headFrame.empty() ? std::string("1") : headFrame;
    const std::optional<std::string> path = services.Get<HeadIconPaths>().HeadFrame(id);
    if (!path) return;
    // The callback holds its own reference to the image, not to the row, because the image may be
    // gone when the load finishes; the reference then yields null.
    eng::Ref<eng::ui::Image> frame = HeadFrame;
    services.Get<SpriteLoader>().Load(*path, [frame](std::optional<std::string> sprite) {
        eng::ui::Image* image = frame.Get();
        if (!image) return;
        if (sprite) image->sprite = *sprite;
        // A failed load hides the frame rather than leaving the previous picture up.
        image->gameObject().SetActive(sprite.has_value());
    });
}

ENG_RECORD_DEFINE(AttrItem, ENG_FIELD(MainObject), ENG_FIELD(AttrName), ENG_FIELD(AttrValue_1), ENG_FIELD(AttrValue_2),
                  ENG_FIELD(NewAddValue), ENG_FIELD(Arrow), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame),
                  ENG_FIELD(LockObject), ENG_FIELD(LockInfo), ENG_FIELD(Compareobject), ENG_FIELD(CompareValue))

} // namespace Game
