/*
 * Fills a player's row with name, level, fight value, guild, last login, head picture and frame.
 * SetAccountInfo writes the texts and hands the images to SetHeadIcon, which loads the picture
 * asynchronously. All head requests share one map and one counter without a lock, so calls and
 * load callbacks have to stay on one thread.
 */
#include "social/AccountSubInfoUI.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "account/data/AccountSubInfo.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/WidgetServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemIconControl.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"
#include "social/data/LastLoginText.h"

namespace Game {

namespace {

// For each head image with a picture on its way, the number of its latest request: an earlier load that finishes
// later is dropped, so a recycled row never shows the previous player's picture.
std::map<const eng::ui::Image*, std::uint64_t>& PendingHeads() {
    // The image address serves only as a key and is never dereferenced through the map, so an
    // entry may outlive its image.
    static std::map<const eng::ui::Image*, std::uint64_t> pending;
    return pending;
}

} // namespace

std::string AccountSubInfoUI::DefaultHeadSprite() {
    std::string sprite = ClientServices::Current().Get<LobbyLinks>().DefaultHeadPicture();
    return !sprite.empty() ? sprite : std::string(FallbackHeadSprite);
}

void AccountSubInfoUI::CancelHeadIcon(const eng::ui::Image* inHead) {
    // With the entry gone, a load still running finds no match and leaves the image alone.
    PendingHeads().erase(inHead);
}

void AccountSubInfoUI::SetHeadIcon(const std::string& inHeadName, const std::string& inFrameName,
                                   eng::ui::Image* inHead, eng::ui::Image* inFrame) {
    if (inHead) {
        inHead->sprite.clear();
        inHead->overrideSprite.clear();
        const auto row = HeadPicStaticData::GetStaticData(inHeadName);
        if (!row) {
            // An earlier load may still be running; without this erase it would replace the
            // default picture set next.
            PendingHeads().erase(inHead);
            inHead->sprite = DefaultHeadSprite();
        } else {
            static std::uint64_t requests = 0;
            const std::uint64_t request = ++requests;
            // The number is stored before the load starts, so even an immediate answer finds it.
            // If requests 7 and 8 go to the same image, the map holds 8 and the answer to 7 is
            // dropped.
            PendingHeads()[inHead] = request;
            eng::Ref<eng::ui::Image> target(inHead);
            const eng::ui::Image* key = inHead;
            ClientServices::Current().Get<SpriteLoader>().Load(
                row->IconFullName(), [target, key, request](std::optional<std::string> sprite) {
                    auto& pending = PendingHeads();
                    const auto it = pending.find(key);
                    if (it == pending.end() || it->second != request) return;
                    // Erased before the image is checked, so a destroyed image leaves no entry
                    // behind.
                    pending.erase(it);
                    eng::ui::Image* image = target.Get();
                    if (!image) return;
                    image->sprite = sprite ? *sprite : DefaultHeadSprite();
                });
        }
    }
    if (inFrame) {
        // An unknown frame name leaves the frame image as it was.
        if (const auto frame = HeadFrameStaticData::GetStaticData(inFrameName))
            ItemIconControl::GetIconSrpite(frame->IconFullName(), inFrame);
    }
}

void AccountSubInfoUI::SetAccountInfo(std::shared_ptr<Game::AccountSubInfo> inInfo) {
    _AccountInfo = std::move(inInfo);
    // A null info is stored, but the row keeps its earlier texts and pictures.
    if (!_AccountInfo) return;
    const Game::AccountSubInfo& info = *_AccountInfo;
    if (Name) Name->text = info.Name;
    if (FightValue) FightValue->text = std::to_string(info.FightValue);
    if (Level) Level->text = std::to_string(info.Level);
    if (GuildName) GuildName->text = info.GName;
    SetHeadIcon(info.HeadPic, info.HeadFrame, HeadPic.Get(), HeadFrame.Get());
    if (LastLoginTime) LastLoginTime->text = LastLoginText(info.LastLogin);
}

ENG_RECORD_DEFINE(AccountSubInfoUI, ENG_LISTED_FIELDS(GC_ACCOUNT_SUB_INFO_UI_FIELDS))

} // namespace Game
