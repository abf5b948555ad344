#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

class ActivityStaticData;
class BannerTable;

// The lobby's rotating banner. Once the account's banner table holds banners it is set up (one slot per banner,
// each picture loaded) and the current limited-time activity is looked up and its points asked; then each banner
// stays its own time and the rotation wraps. A tap opens what the current banner advertises.
//
// Pictures arrive in any order: each keeps its banner's place, so a banner's picture, time and type stay together.
// The rotation runs over the banners whose picture has arrived (a picture that failed arrives empty).
class BannerUIControl final : public eng::Component, public ModelAccess<BannerUIControl> {
public:
    enum class BannerType : int { Summom = 1, Event = 2, Battle = 3, Present = 4, BattlePass = 5 };

    // One slot per banner, shown for the banners present; the marks of the current banner.
    std::vector<eng::Ref<eng::GameObject>> BannerBar;
    std::vector<eng::Ref<eng::GameObject>> BannerSelectBar;
    std::vector<int> CarouselTimes;
    // The banners' pictures (sprite names) by banner; empty until one arrives, or when it failed.
    std::vector<std::string> SpriteList;
    std::vector<int> Types;
    eng::Ref<eng::ui::Image> BannerImage;
    // The banner itself (a tap) and the arrows.
    eng::Ref<eng::ui::Button> BannerButton;
    eng::Ref<eng::ui::Button> LeftButton;
    eng::Ref<eng::ui::Button> RightButton;
    int NowType = 0;
    float NextChangeTime = 2;
    int CurrentIndex = 0;
    bool IsQurryComplete = false;
    std::shared_ptr<ActivityStaticData> NowLimitedTimeActivity;
    float timer = 0;

    std::string_view TypeName() const override { return "BannerUIControl"; }
    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Update() override;

    // The arrows: one banner forward (right) or back, wrapping.
    void OnChangeRight(bool right);
    // A tap on the banner: opens what the current banner's type names; nothing for another type.
    void OnTeleport();
    // Whether the banner's picture has arrived (loaded or failed).
    bool IsLoaded(int index) const;

private:
    void SetUp(const BannerTable& table);
    void QueryLimitedTimeActivity();
    void Step(int direction);
    void Redraw();
    void OpenEvent() const;

    std::vector<bool> loaded_;
    int loadedCount_ = 0;
};
ENG_RECORD_DECLARE(BannerUIControl)
ENG_REGISTER_COMPONENT(BannerUIControl)

} // namespace Game
