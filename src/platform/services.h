#pragma once
// The desktop services the core asks for: message boxes, a text prompt, the clipboard,
// sound and opening documents. The window supplies a Qt implementation; tests use a fake.
// Texts are UTF-8, already in the player's language; the clipboard carries levels in their
// file's encoding (Windows-1252). The implementation converts at its boundary.

#include <optional>
#include <string>

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// What a file is chosen for: opening one that exists, or saving under a name.
enum class FileChoice { Open, Save };

// The title every message box carries unless a caller names another.
inline constexpr const char* kProgramTitle = "Quillaby";

class Services {
public:
    virtual ~Services() = default;

    // A modal message box; returns the button pressed (Cancel or No when closed otherwise).
    virtual MessageAnswer ShowMessage(const std::string& text, MessageIcon icon,
                                      MessageButtons buttons, const std::string& title) = 0;

    // A modal prompt for one line of text; nothing when the user cancels.
    virtual std::optional<std::string> PromptText(const std::string& prompt, const std::string& title,
                                                  const std::string& initial) = 0;

    // The clipboard's text; nothing when the clipboard cannot be read, with a reason in *error.
    virtual std::optional<std::string> ReadClipboardText(std::string* error) = 0;
    // Clears the clipboard and puts the text on it; false with a reason in *error on failure.
    virtual bool WriteClipboardText(const std::string& text, std::string* error) = 0;

    // Starts one of the game's sound effects by name and returns at once.
    virtual void PlaySound(const std::string& name) = 0;

    // Opens a document or web address with the desktop's usual application.
    virtual bool OpenDocument(const std::string& target) = 0;

    // The desktop's file dialog, starting in the folder, showing the files the pattern matches
    // (as "*.qby"); the path chosen, in the system's own bytes, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFile(FileChoice purpose, const std::string& title,
                                                  const std::string& folder, const std::string& pattern) = 0;
};

// Shorthand for the common case: one OK button and the program's title.
inline MessageAnswer Inform(Services& services, const std::string& text, MessageIcon icon) {
    return services.ShowMessage(text, icon, MessageButtons::Ok, kProgramTitle);
}
