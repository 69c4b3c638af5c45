#pragma once
// The desktop services on Qt: modal message boxes and prompts over the main window,
// the system clipboard, the game's sound effects and opening documents.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "platform/services.h"

class QSoundEffect;

class QtServices : public Services {
public:
    // Sounds are "<name>.wav" files in soundFolder, loaded once up front.
    QtServices(QWidget* parent, const QString& soundFolder);
    ~QtServices() override;

    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                              const std::string& title) override;
    std::optional<std::string> ChooseFile(FileChoice purpose, const std::string& title, const std::string& folder,
                                          const std::string& pattern) override;
    std::optional<std::string> PromptText(const std::string& prompt, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ReadClipboardText(std::string* error) override;
    bool WriteClipboardText(const std::string& text, std::string* error) override;
    void PlaySound(const std::string& name) override;
    bool OpenDocument(const std::string& target) override;

private:
    QPointer<QWidget> parent_;
    QHash<QString, QSoundEffect*> sounds_;
};
