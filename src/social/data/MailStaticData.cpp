/*
 * Holds the mail table in one StaticTable keyed by row id, which the static methods fill, clear
 * and search. MailData uses the lookup to find the row of its kind.
 */
#include "social/data/MailStaticData.h"

#include "content/StaticTable.h"

namespace Game {

namespace {

StaticTable<MailStaticData>& Table() {
    // Built on the first call, so use does not depend on the order in which static objects of
    // different source files are initialized.
    static StaticTable<MailStaticData> table{std::string(MailStaticData::TableName)};
    return table;
}

} // namespace

void MailStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void MailStaticData::Clear() {
    Table().Clear();
}

std::shared_ptr<MailStaticData> MailStaticData::GetMailStaticData(std::string_view id) {
    return Table().Find(id);
}

const std::vector<std::shared_ptr<MailStaticData>>& MailStaticData::AllDatas() {
    return Table().Rows();
}

ENG_RECORD_DEFINE(MailStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(From), ENG_FIELD(Title), ENG_FIELD(Content),
                  ENG_FIELD(RetentionDays), ENG_FIELD(AutoDelete))

} // namespace Game
