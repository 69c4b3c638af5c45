/*
 * Hands the help page and web addresses to the desktop through Services::OpenDocument, warning
 * when nothing opens. It also builds menu captions and picks a translated help page when one
 * exists on disk.
 */
#include "shell/help.h"

#include "platform/file_system.h"
#include "platform/file_utils.h"
#include "platform/services.h"
#include "shell/program_info.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

bool IsWebAddress(const std::string& target) {
    return StartsWithIgnoringCase(target, "https://") || StartsWithIgnoringCase(target, "http://");
}

}  // namespace

bool OpenWithShell(Services& services, const std::string& target) {
    // The desktop opens documents in the background and may not report a missing file.
    const bool present = IsWebAddress(target) || FileExists(target);
    if (present && services.OpenDocument(target)) return true;
    Inform(services, Ui::Tr(kBrowserFailedMessage), MessageIcon::Warning);
    return false;
}

bool OpenHelpPage(Services& services, const std::string& helpPath,
                  const std::function<void(const std::string&)>& showOwn) {
    // With no page on disk or no showOwn, the plain shell route runs, and its warning covers the
    // missing page.
    if (!FileExists(helpPath) || !showOwn) return OpenWithShell(services, helpPath);
    // A page that exists always returns true: the program's own window takes over when the desktop
    // refuses.
    if (!services.OpenDocument(helpPath)) showOwn(helpPath);
    return true;
}

std::string WebMenuCaption(const std::string& webAddress) {
    return Ui::Format(Ui::Tr("&Visit %1"), {WebHostName(webAddress)});
}

std::string AboutMenuCaption() { return Ui::Format(Ui::Tr("&About %1..."), {kProgramTitle}); }

std::string AboutInformationText() {
    return Ui::Format(Ui::Tr("Visit the %1 web site for information and updates."), {kProgramTitle});
}

std::string HelpPagePath(const std::string& dataFolder, const std::string& language) {
    // For example, "de" tries dataFolder/Help_de.htm and falls back to Help.htm. An empty language
    // or "en" goes straight to Help.htm.
    if (!language.empty() && language != "en") {
        const std::string translated = JoinPath(dataFolder, "Help_" + language + ".htm");
        if (FileExists(translated)) return translated;
    }
    return JoinPath(dataFolder, kHelpFileName);
}
