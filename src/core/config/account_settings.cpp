/*
 * Reads the operator's accounts from a JSON resource and gives an empty set when the text is
 * missing or will not parse. A missing resource passes silently, while a malformed one is logged
 * by name alone.
 */
#include "core/config/account_settings.h"

#include "platform/files/resources.h"
#include "platform/formats/json.h"
#include "platform/system/log.h"

AccountSettings AccountSettings::Load(const Resources& resources) {
    constexpr std::string_view RESOURCE = "accounts.json";
    const std::optional<std::string> text = resources.Load(RESOURCE);
    if (!text) return {};
    try {
        return Json::Read<AccountSettings>(*text);
    } catch (const FormatError&) {
        // The reader's own message may quote the file, keys and all.
        Log::Error("{} is malformed; the outside services get no account settings", RESOURCE);
        return {};
    }
}
