/*
 * Turns a mail as the server sent it into what the mailbox shows. Sender, title and body come from
 * the row of StaticID, which StaticData looks up and keeps, with the mail's own texts and
 * arguments laid over it. Attached items stay in their JSON form, and GetItems and AddItem both go
 * through ItemsObject, so an object and its JSON text are handled alike.
 */
#include "social/data/MailData.h"

#include <charconv>
#include <span>

#include <nlohmann/json.hpp>

#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "social/data/MailStaticData.h"

namespace Game {

namespace {

bool IsTextKey(const std::string& text) {
    return text.starts_with("UI_") || text.starts_with("T_");
}

// The arguments are passed as a span over a local list, which has to live until the formatting
// call returns.
std::string Format(const std::string& key, const std::vector<std::string>& args) {
    std::vector<FormatArg> list(args.begin(), args.end());
    return LocalizationText::GetFormatList(key, std::span<const FormatArg>(list.data(), list.size()));
}

// The items object: as sent, or parsed from the JSON text a reply may carry instead.
nlohmann::ordered_json ItemsObject(const eng::reflect::AnyValue& items) {
    if (!items.value) return nlohmann::ordered_json::object();
    if (items.value->is_object()) return *items.value;
    if (items.value->is_string()) {
        // Parsing runs with exceptions off: malformed text gives a discarded value, which is not
        // an object, so the mail ends up with no items instead of throwing.
        auto parsed = nlohmann::ordered_json::parse(items.value->get<std::string>(), nullptr, false);
        if (parsed.is_object()) return parsed;
    }
    return nlohmann::ordered_json::object();
}

} // namespace

std::shared_ptr<MailData> MailData::Create(std::string id, std::string staticId) {
    auto mail = std::make_shared<MailData>();
    mail->_id = std::move(id);
    mail->StaticID = std::move(staticId);
    mail->CreateTime = TimeHelper::NowTime();
    // Copied from CreateTime rather than read from the clock again, so both times are equal.
    // Received stays false.
    mail->GetTime = mail->CreateTime;
    return mail;
}

MailData::ItemCounts MailData::GetItems() const {
    ItemCounts out;
    // Kept in a named local because the loop's items() view refers to it and does not own it.
    const nlohmann::ordered_json items = ItemsObject(Items);
    for (const auto& [id, count] : items.items()) {
        int value = 0;
        if (count.is_number_integer()) {
            value = count.get<int>();
        } else if (count.is_string()) {
            const std::string& text = count.get_ref<const std::string&>();
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be a number that fits an int: "12" counts as 12, while "12x", "
            // 12" and an empty text are skipped.
            if (error != std::errc() || end != text.data() + text.size()) continue;
        } else {
            continue;
        }
        out.emplace_back(id, value);
    }
    return out;
}

void MailData::AddItem(const std::string& itemId, int count) {
    nlohmann::ordered_json items = ItemsObject(Items);
    items[itemId] = count;
    // Stores a new object instead of changing the old one, so another holder of the old pointer
    // sees no change. Items that came as JSON text are an object from here on.
    Items.value = std::make_shared<nlohmann::ordered_json>(std::move(items));
}

std::shared_ptr<MailStaticData> MailData::StaticData() const {
    if (!_MailStaticData) {
        _MailStaticData = MailStaticData::GetMailStaticData(StaticID);
        // A missing row is looked up again on each call, since the table may be filled later; the
        // flag keeps the warning to one per mail object.
        if (!_MailStaticData && !_MissingReported) {
            _MissingReported = true;
            eng::log::Warning("mail {}: its kind \"{}\" has no row in {}; it shows its own texts only", _id, StaticID,
                              MailStaticData::TableName);
        }
    }
    return _MailStaticData;
}

std::string MailData::From() const {
    if (!CustomFrom.empty()) return CustomFrom;
    const auto row = StaticData();
    return row ? LocalizationText::Get(row->From) : std::string();
}

std::string MailData::Title() const {
    // A custom title is returned as it stands, without localization and without filling in Titles.
    if (!CustomTitle.empty()) return CustomTitle;
    const auto row = StaticData();
    return row ? Format(row->Title, Titles) : std::string();
}

std::vector<std::string> MailData::GetContents() const {
    std::vector<std::string> out;
    out.reserve(Contents.size());
    // Entries that are not text keys, such as a player name or a number, pass through unchanged,
    // keeping each argument at its position.
    for (const auto& entry : Contents)
        out.push_back(IsTextKey(entry) ? LocalizationText::Get(entry) : entry);
    return out;
}

std::string MailData::Info() const {
    const auto row = StaticData();
    return row ? Format(row->Content, GetContents()) : std::string();
}

bool MailData::IsAutoDelete() const {
    const auto row = StaticData();
    return row && row->AutoDelete;
}

ENG_RECORD_DEFINE(MailData, ENG_FIELD(_id), ENG_FIELD(StaticID), ENG_FIELD(CreateTime), ENG_FIELD(GetTime),
                  ENG_FIELD(Received), ENG_FIELD(theDeleter), ENG_FIELD(Memo), ENG_FIELD(CustomFrom),
                  ENG_FIELD(CustomTitle), ENG_FIELD(Items), ENG_FIELD(Titles), ENG_FIELD(Contents),
                  ENG_FIELD_NOT_MAPPED(IsDelete))

ENG_RECORD_DEFINE(QueryAllMailResult, ENG_FIELD(Mails))

} // namespace Game
