/*
 * Builds the version texts from the version constants and chooses the web address, taking the
 * stored one only when it starts with an http or https scheme.
 */
#include "shell/program_info.h"

#include "shell/settings.h"
#include "shell/settings_keys.h"
#include "platform/text_utils.h"

std::string VersionText() { return DecimalText(kVersionMajor) + "." + DecimalText(kVersionMinor); }

std::string FullVersionText() { return VersionText() + "." + DecimalText(kVersionRevision); }

std::string WebAddress(const SettingsStorage& storage) {
    std::string stored = CleanValue(ReadSetting(storage, kAppSection, kWebAddressValue));
    // Only a web address may be handed to the desktop from the store.
    if (StartsWithIgnoringCase(stored, "https://") || StartsWithIgnoringCase(stored, "http://")) return stored;
    return kDefaultWebAddress;
}

std::string WebHostName(std::string_view address) {
    std::size_t scheme = address.find("://");
    std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
    std::size_t end = rest.find_first_of("/?#:");
    return std::string(rest.substr(0, end));
}
