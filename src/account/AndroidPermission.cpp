/*
 * Turns a permission value into its full Android permission string by using the value as an index
 * into a fixed name table. The table and the enum have to stay in the same order, since nothing
 * else ties a name to its value.
 */
#include "account/AndroidPermission.h"

#include <array>

namespace Game {

std::optional<std::string> AndroidPermissionText(AndroidPermission permission) {
    // A new enum value needs its name at the same position and a larger array size. Too many names
    // fail to compile, but too few leave null pointers at the end, and appending one of those to a
    // string is undefined. An entry inserted in the middle of just one list would shift the names
    // after it.
    static constexpr std::array<const char*, 31> kNames = {"INTERNET",
                                                           "ACCESS_WIFI_STATE",
                                                           "ACCESS_NETWORK_STATE",
                                                           "WAKE_LOCK",
                                                           "DISABLE_KEYGUARD",
                                                           "READ_PHONE_STATE",
                                                           "READ_EXTERNAL_STORAGE",
                                                           "GET_TASKS",
                                                           "WRITE_EXTERNAL_STORAGE",
                                                           "CHANGE_NETWORK_STATE",
                                                           "ACCESS_COARSE_LOCATION",
                                                           "ACCESS_FINE_LOCATION",
                                                           "ADD_VOICEMAIL",
                                                           "BODY_SENSORS",
                                                           "CALL_PHONE",
                                                           "CAMERA",
                                                           "GET_ACCOUNTS",
                                                           "PROCESS_OUTGOING_CALLS",
                                                           "READ_CALENDAR",
                                                           "READ_CALL_LOG",
                                                           "READ_CONTACTS",
                                                           "READ_SMS",
                                                           "RECEIVE_MMS",
                                                           "RECEIVE_SMS",
                                                           "RECEIVE_WAP_PUSH",
                                                           "RECORD_AUDIO",
                                                           "SEND_SMS",
                                                           "USE_SIP",
                                                           "WRITE_CALENDAR",
                                                           "WRITE_CALL_LOG",
                                                           "WRITE_CONTACTS"};
    // The conversion to an unsigned type turns a negative value into a very large one, so the
    // single upper check covers both ends. Valid indexes run from 0 for INTERNET to 30 for
    // WRITE_CONTACTS; 31 gives no text.
    const auto index = static_cast<std::size_t>(permission);
    if (index >= kNames.size()) return std::nullopt;
    // WAKE_LOCK has the value 3, so kNames[3] gives "android.permission.WAKE_LOCK".
    return std::string("android.permission.") + kNames[index];
}

} // namespace Game
