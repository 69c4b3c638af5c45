#pragma once
// The instructions page and the web site, handed to the desktop to open.

#include <string>

class Services;

inline constexpr const char* kHelpFileName = "Help.htm";
inline constexpr const char* kBrowserFailedMessage = "Sorry, your web browser could not be loaded.";

// Asks the desktop to open a document or web address; on refusal (or for a local file
// that does not exist) shows the browser warning and returns false.
bool OpenWithShell(Services& services, const std::string& target);

// "&Visit " + the site's host name, for mnuWeb.
std::string WebMenuCaption(const std::string& webAddress);
// "&About Quillaby...", for mnuAbout.
std::string AboutMenuCaption();
// "Visit the Quillaby web site for information and updates."
std::string AboutInformationText();
