/*
 * Implements the scripted services double: each call records what was asked in a public member and
 * answers from a queue the test fills, falling back to a refusing or cancelling answer when the
 * queue is empty.
 */
#include "fake_services.h"

MessageAnswer FakeServices::ShowMessage(const std::string& text, MessageIcon icon,
                                        MessageButtons buttons, const std::string& title) {
    messages.push_back({text, icon, buttons, title});
    // The callback runs before the answer queue is read, so it can still push the answer for this
    // very message.
    if (onMessage) onMessage(messages.back());
    if (!answers.empty()) {
        MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With nothing scripted, Ok boxes answer Ok, Ok/Cancel boxes Cancel, and any other buttons No.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok
         : buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                               : MessageAnswer::No;
}

std::optional<std::string> FakeServices::PromptText(const std::string& prompt, const std::string&,
                                                    const std::string&) {
    prompts.push_back(prompt);
    // The prompt is recorded even when no reply is scripted; a queued empty reply also reads as
    // cancelled.
    if (promptReplies.empty()) return std::nullopt;
    auto reply = promptReplies.front();
    promptReplies.pop_front();
    return reply;
}

std::optional<std::string> FakeServices::ReadClipboardText(std::string* error) {
    // An unset clipboard counts as unavailable: the error text is written only then, and only if a
    // pointer is given.
    if (!clipboard && error) *error = "The clipboard is not available.";
    return clipboard;
}

bool FakeServices::WriteClipboardText(const std::string& text, std::string* error) {
    if (!clipboardWritable) {
        if (error) *error = "The clipboard is not available.";
        return false;
    }
    clipboard = text;
    return true;
}

void FakeServices::PlaySound(const std::string& name) { sounds.push_back(name); }

bool FakeServices::OpenDocument(const std::string& target) {
    openedDocuments.push_back(target);
    return openSucceeds;
}

std::vector<std::string> FakeServices::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

std::optional<std::string> FakeServices::ChooseFile(FileChoice, const std::string& title, const std::string&,
                                                    const std::string&) {
    fileDialogTitles.push_back(title);
    if (chosenFiles.empty()) return std::nullopt;
    std::optional<std::string> answer = chosenFiles.front();
    chosenFiles.pop_front();
    return answer;
}
