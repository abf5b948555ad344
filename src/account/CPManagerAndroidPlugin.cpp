/*
 * Queries content providers through a Java object and sorts the strings it returns into rows and
 * error records. Each call sends a fresh marker with the query, and a returned string that
 * contains it counts as an error. Errors fail the call only when no row came back; otherwise they
 * are logged and the rows are returned.
 */
#include "account/CPManagerAndroidPlugin.h"

#include "account/CPSerializableException.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Services.h"
#include "net/json/JsonSerializer.h"

namespace Game::CPManager::Plugins {

std::string CPManagerAndroidPlugin::NewMarker() {
    static constexpr char kHex[] = "0123456789abcdef";
    auto& random = eng::Random::Shared();
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        // The low four bits of each draw pick one digit, so a draw ending in 0x2B gives 'b'.
        guid += kHex[random.NextUInt64() & 0x0F];
    }
    return guid;
}

std::vector<std::string> CPManagerAndroidPlugin::GetRows(const std::vector<std::string>& authorities,
                                                         const std::string& contentPath, const std::string& selection,
                                                         const std::vector<std::string>& selectionArgs,
                                                         const std::string& sortOrder, bool attachProviderUri,
                                                         std::optional<CPManagerPluginException>& error) {
    // The authorities travel as one string: "a" and "b" become "a;b".
    std::string joined;
    for (const auto& authority : authorities)
        joined += (joined.empty() ? "" : ";") + authority;
    eng::log::Info("CPManagerAndroid => GetRows using: {} | {} | {} | {} | {} | {}", joined, contentPath, selection,
                   selectionArgs.empty() ? std::string() : selectionArgs.front(), sortOrder,
                   attachProviderUri ? "True" : "False");
    const std::string marker = NewMarker();
    auto& java = eng::device::Services::Get().java();
    if (!javaObject_) javaObject_ = java.Construct(JavaClassName, {java.CurrentActivity()});
    const eng::device::JavaStrings result =
        java.CallStrings(javaObject_, "GetRows",
                         {joined, contentPath, selection, eng::device::JavaStrings(selectionArgs), sortOrder,
                          attachProviderUri, marker});
    std::vector<std::string> rows;
    std::vector<std::string> errors;
    for (const auto& text : result)
        (text.find(marker) != std::string::npos ? errors : rows).push_back(text);
    if (rows.empty() && !errors.empty()) {
        // Only the first error is reported. If it does not parse as a record, its raw text becomes
        // the message and the stack trace stays empty.
        auto failure = JsonSerializer::DeserializeFromString<CPSerializableException>(errors.front());
        error = CPManagerPluginException{failure ? failure->message : errors.front(),
                                         failure ? failure->stackTrace : std::string()};
        // This is the one path that writes error, so callers should pass it in empty to tell a
        // failure from a query without rows.
        return {};
    }
    if (!errors.empty()) {
        eng::log::Warning("CPManagerAndroid => Some rows contain errors: ");
        for (const auto& text : errors)
            eng::log::Warning("{}", text);
    }
    return rows;
}

} // namespace Game::CPManager::Plugins
