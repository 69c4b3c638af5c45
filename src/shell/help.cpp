#include "shell/help.h"

#include "platform/file_system.h"
#include "platform/services.h"
#include "shell/program_info.h"
#include "platform/text_utils.h"

namespace {

bool IsWebAddress(const std::string& target) {
    return StartsWithIgnoringCase(target, "https://") || StartsWithIgnoringCase(target, "http://");
}

}  // namespace

bool OpenWithShell(Services& services, const std::string& target) {
    // The desktop opens documents in the background and may not report a missing file.
    const bool present = IsWebAddress(target) || FileExists(target);
    if (present && services.OpenDocument(target)) return true;
    Inform(services, kBrowserFailedMessage, MessageIcon::Warning);
    return false;
}

bool OpenHelpPage(Services& services, const std::string& helpPath,
                  const std::function<void(const std::string&)>& showOwn) {
    if (!FileExists(helpPath) || !showOwn) return OpenWithShell(services, helpPath);
    if (!services.OpenDocument(helpPath)) showOwn(helpPath);
    return true;
}

std::string WebMenuCaption(const std::string& webAddress) { return "&Visit " + WebHostName(webAddress); }

std::string AboutMenuCaption() { return std::string("&About ") + kProgramTitle + "..."; }

std::string AboutInformationText() {
    return std::string("Visit the ") + kProgramTitle + " web site for information and updates.";
}
