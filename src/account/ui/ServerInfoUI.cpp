/*
 * Draws one server entry and passes its toggle changes to whoever owns the list. SetDBInfo stores
 * the record and derives the texts and lamps from it.
 */
#include "account/ui/ServerInfoUI.h"

#include "account/data/DBInfo.h"

namespace Game {

namespace {
void Show(eng::Ref<eng::GameObject>& object, bool visible) {
    if (eng::GameObject* o = object.Get()) o->SetActive(visible);
}
} // namespace

void ServerInfoUI::OnAwake() {
    EnsureListening();
}

void ServerInfoUI::EnsureListening() {
    if (!Toggle) Toggle.Reset(gameObject().GetComponent<eng::ui::Toggle>());
    // The flag follows Listen's result: a zero leaves it false, so a later call tries again, while
    // a success prevents a second registration.
    if (Toggle && !listening_) listening_ = Listen(Toggle, &ServerInfoUI::OnToggled) != 0;
}

void ServerInfoUI::OnToggled() {
    if (OnSelectCell) OnSelectCell(*this);
}

void ServerInfoUI::SetDBInfo(std::shared_ptr<DBInfo> inInfo) {
    dbInfo_ = std::move(inInfo);
    // Everything below reads dbInfo_, because inInfo has been moved from.
    const std::string status = dbInfo_ ? dbInfo_->Status : std::string();
    if (eng::ui::Text* name = Name.Get()) name->text = dbInfo_ ? dbInfo_->Name : std::string();
    if (eng::ui::Text* text = Status.Get()) text->text = dbInfo_ ? dbInfo_->StatusText() : std::string();
    Show(GoodLight, status == DBInfo::Good || status == DBInfo::New);
    Show(BusyLight, status == DBInfo::Busy);
    Show(UpdateLight, status == DBInfo::Update);
    Show(LeftNew, status == DBInfo::New);
}

ENG_RECORD_DEFINE(ServerInfoUI, ENG_LISTED_FIELDS(GC_SERVER_INFO_UI_FIELDS))

} // namespace Game
