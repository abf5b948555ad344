/*
 * Fills a gift cell from its product and keeps it current. SetProduct derives icon, name, counts,
 * price and sold-out mark from the product's GiftData and Record, so both should be attached
 * before it runs. A click opens the buy dialog, whose answer comes back through OnBuy, which
 * renews the record and fills the cell again. Update only moves the countdown, and ShowPicture and
 * ShowPrice are static so that other panels can share them.
 */
#include "shops/ui/CustomStoreProductObject.h"

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "shops/CustomStoreManager.h"
#include "shops/HeldCustomStore.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"
#include "shops/ui/CustomStoreBuyUIControl.h"
#include "shops/ui/ShopWidgets.h"

namespace Game {

namespace {

// A product without a record counts as bought zero times.
int Bought(const CustomStoreProduct& product) {
    return product.Record ? product.Record->BuyCount : 0;
}

} // namespace

bool CustomStoreProductObject::ShowPicture(eng::ui::RawImage* image, std::string_view base64) {
    if (!image) return false;
    auto texture = EngineHelper::Base64ToTexture(base64);
    image->texture = texture;
    // The image is active only while it has a texture, so a picture that can't be decoded hides it
    // instead of leaving the previous one.
    image->gameObject().SetActive(texture != nullptr);
    return texture != nullptr;
}

void CustomStoreProductObject::ShowPrice(const CustomStoreProduct& product, eng::ui::Image* icon, eng::ui::Text* price,
                                         eng::GameObject* rateOff, eng::ui::Text* rateOffText) {
    if (icon) {
        const bool diamond = product.PriceType() == CustomStoreProduct::EPriceType::Diamond;
        ItemIconControl::GetItemIcon(ItemStaticData::GetStaticData(diamond ? DiamondIconItem : MoneyIconItem), icon);
    }
    EngineHelper::SetTextValue(price, std::to_string(product.Price));
    // The rate-off badge depends on Tip alone: an empty Tip hides it.
    SetShown(rateOff, !product.Tip.empty());
    EngineHelper::SetTextValue(rateOffText, product.Tip);
}

void CustomStoreProductObject::OnAwake() {
    // The button on the cell itself and BuyButton both lead to OnClick; either may be absent.
    if (auto* button = gameObject().GetComponent<eng::ui::Button>())
        eng::ui::Listen(button, *this, &CustomStoreProductObject::OnClick);
    Listen(BuyButton, &CustomStoreProductObject::OnClick);
}

void CustomStoreProductObject::ProcessIcon() {
    if (!product_ || !product_->GiftData) return;
    CustomGiftInfo& info = product_->GiftData->Info;
    // A picture already held by the gift is shown at once, without a query.
    if (!info.IconBase64.empty()) {
        ShowPicture(Image.Get(), info.IconBase64);
        return;
    }
    // Hidden while the query runs, so that a reused cell does not show the previous gift's
    // picture.
    if (Image) Image->gameObject().SetActive(false);
    CustomStoreManager* manager = HeldCustomStoreManager();
    if (!manager) return;
    manager->QueryGiftIcon(info._id, [self = Self()](std::shared_ptr<CustomGiftInfo> answer) {
        CustomStoreProductObject* cell = self.Get();
        if (!cell || !answer || answer->IconBase64.empty()) return;
        // The cell may show another gift by now.
        const auto& shown = cell->product_ ? cell->product_->GiftData : nullptr;
        if (!shown || shown->Info._id != answer->_id) return;
        // Kept in the gift itself, so the next cell that shows this gift takes the short path
        // above and sends no query.
        shown->Info.IconBase64 = answer->IconBase64;
        ShowPicture(cell->Image.Get(), answer->IconBase64);
    });
}

void CustomStoreProductObject::OnClick() {
    if (!product_) return;
    CustomStoreBuyUIControl::ShowPanel(product_, Bind(&CustomStoreProductObject::OnBuy));
}

void CustomStoreProductObject::OnBuy(const std::shared_ptr<CustomStoreProduct>& inProduct) {
    if (!inProduct || !product_) return;
    CustomStoreManager* manager = HeldCustomStoreManager();
    const auto data = manager ? manager->GetCustomStoreData() : nullptr;
    // Looked up again before SetProduct, because the buy count and the sold-out text are built
    // from Record.
    product_->Record = data ? data->GetRecord(inProduct->StoreID()) : nullptr;
    SetProduct(inProduct);
}

void CustomStoreProductObject::Update() {
    const float now = static_cast<float>(eng::Time::time());
    // Runs every frame but rebuilds the countdown text at most once a second.
    if (now < nextUpdateTime_) return;
    nextUpdateTime_ = now + 1;
    RefreshCountdown();
}

void CustomStoreProductObject::RefreshCountdown() {
    if (!product_ || !LimitProductEndTime) return;
    if (!product_->IsLimitProduct()) {
        LimitProductEndTime->gameObject().SetActive(false);
        return;
    }
    CustomStoreManager* manager = HeldCustomStoreManager();
    const auto data = manager ? manager->GetCustomStoreData() : nullptr;
    // Read from the held data rather than from product_->Record, so the countdown follows a record
    // that was replaced since the cell was filled.
    const auto record = data ? data->GetRecord(product_->StoreID()) : nullptr;
    // Without a record the countdown stays hidden.
    LimitProductEndTime->gameObject().SetActive(record != nullptr);
    if (record) LimitProductEndTime->text = TimeHelper::GetTimeStringTo(record->LimitEndTime);
}

std::string CustomStoreProductObject::BuyCountText(const CustomStoreProduct& product) {
    // A limit below 1 means there is no count to show; the empty text makes SetProduct hide the
    // whole line.
    if (product.BuyLimit < 1) return {};
    switch (product.ResetInterval) {
    case 0:
        return LocalizationText::GetFormat("UI_Store_BuyCount", Bought(product), product.BuyLimit);
    case 1:
        return LocalizationText::GetFormat("UI_Store_ToDayBuyCount", Bought(product), product.BuyLimit);
    default:
        // The interval comes first among the arguments: a reset of 7 days with 2 of 5 bought
        // passes 7, 2, 5. Intervals 0 and 1 have texts of their own without a day number.
        return LocalizationText::GetFormat("UI_Store_XDayBuyCount", product.ResetInterval, Bought(product),
                                           product.BuyLimit);
    }
}

std::string CustomStoreProductObject::SoldOutTextOf(const CustomStoreProduct& product) {
    // An empty text means not sold out. With a limit of 3, a count of 2 returns empty and a count
    // of 3 goes on to a text: the plain one without a reset, otherwise the one with the days that
    // remain.
    if (product.BuyLimit <= 0 || !product.Record || product.Record->BuyCount < product.BuyLimit) return {};
    if (product.ResetInterval < 1) return LocalizationText::Get("UI_Store_SoldOut");
    return LocalizationText::GetFormat("UI_Store_SoldOutCanReset",
                                       product.Record->ResetRemainDay(product.ResetInterval));
}

void CustomStoreProductObject::SetProduct(std::shared_ptr<CustomStoreProduct> inProduct) {
    product_ = std::move(inProduct);
    // A null product clears the held one but leaves the cell's look as it was; clicks and the
    // countdown then do nothing.
    if (!product_) return;
    ProcessIcon();
    const CustomStoreProduct& product = *product_;
    SetShown(TimeLimitObj.Get(), product.IsLimitTime);
    // A product without its gift keeps the name it showed.
    if (product.GiftData)
        EngineHelper::SetTextValue(Name, product.GiftData->Info.GetName(LocalizationText::CurrentLanguage()));
    const std::string bought = BuyCountText(product);
    // Decided anew at each fill, since the cell may have shown a product with a limit before.
    SetShown(SubObj.Get(), !bought.empty());
    if (!bought.empty()) EngineHelper::SetTextValue(SubName, bought);
    SetShown(BuyButton.Get(), true);
    ShowPrice(product, PriceIcon.Get(), Price.Get(), RateOffObj.Get(), RateOffText.Get());
    const std::string soldOut = SoldOutTextOf(product);
    SetShown(SoldOutObj.Get(), !soldOut.empty());
    if (!soldOut.empty()) EngineHelper::SetTextValue(SoldOutText, soldOut);
    // Called directly so that a newly filled cell does not keep the former product's countdown
    // until the next one-second step.
    RefreshCountdown();
}

ENG_RECORD_DEFINE(CustomStoreProductObject, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS))

} // namespace Game
