#pragma once
// Test doubles for the desktop services and the settings store: they record what the
// core asked for and answer questions and prompts from a script.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/memory_settings_storage.h"

struct RecordedMessage {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
    std::string title;
};

class FakeServices : public Services {
public:
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& title) override;
    std::optional<std::string> PromptText(const std::string& prompt, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ReadClipboardText(std::string* error) override;
    bool WriteClipboardText(const std::string& text, std::string* error) override;
    void PlaySound(const std::string& name) override;
    bool OpenDocument(const std::string& target) override;
    std::optional<std::string> ChooseFile(FileChoice purpose, const std::string& title, const std::string& folder,
                                          const std::string& pattern) override;

    // Texts of the messages shown so far, in order.
    std::vector<std::string> MessageTexts() const;

    std::vector<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onMessage;   // sees each message as it is shown
    std::deque<MessageAnswer> answers;            // answers to questions, first first; Ok/No when empty
    std::deque<std::optional<std::string>> promptReplies;
    std::vector<std::string> prompts;
    std::optional<std::string> clipboard;         // nothing: the clipboard is unavailable
    bool clipboardWritable = true;
    std::vector<std::string> sounds;
    std::vector<std::string> openedDocuments;
    bool openSucceeds = true;
    std::deque<std::optional<std::string>> chosenFiles;   // the file dialog's answers; cancelled when empty
    std::vector<std::string> fileDialogTitles;
};
