#pragma once
// The instructions page and the web site, handed to the desktop to open.

#include <functional>
#include <string>
#include "platform/ui_text.h"

class Services;

inline constexpr const char* kHelpFileName = "Help.htm";
inline constexpr const char* kBrowserFailedMessage = Ui::Mark("Sorry, your web browser could not be loaded.");

// Asks the desktop to open a document or web address; on refusal (or for a local file
// that does not exist) shows the browser warning and returns false.
bool OpenWithShell(Services& services, const std::string& target);

// The instructions page: handed to the desktop, and when the desktop cannot open it (no
// browser), shown by the program's own help window through showOwn. Only a page that is
// missing altogether gives the browser warning.
bool OpenHelpPage(Services& services, const std::string& helpPath,
                  const std::function<void(const std::string&)>& showOwn);

// The instructions page in the language ("Help_de.htm"), or the English one when the
// language has none.
std::string HelpPagePath(const std::string& dataFolder, const std::string& language);

// "&Visit " + the site's host name, for mnuWeb.
std::string WebMenuCaption(const std::string& webAddress);
// "&About Quillaby...", for mnuAbout.
std::string AboutMenuCaption();
// "Visit the Quillaby web site for information and updates."
std::string AboutInformationText();
