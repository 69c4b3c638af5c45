#pragma once
// The desktop services on Qt: modal message boxes and prompts over the main window,
// the system clipboard, the game's sound effects and opening documents.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/services.h"

class QSoundEffect;

class QtServices : public Services {
public:
    // Reports a sound file that cannot be played; the program's own writes to standard error.
    using SoundReport = std::function<void(const QString& file)>;

    // Sounds are "<name>.wav" files in soundFolder, each loaded when it is first played
    // (never while the sound is off). A file that cannot be played is reported once.
    QtServices(QWidget* parent, const QString& soundFolder, SoundReport report = nullptr);

    // The desktop's program for a type of document ("text/html"): its entry's name, "" when
    // none is registered, nothing when the desktop cannot be asked. The desktop's launcher
    // reports success as soon as it starts, even when it then finds nothing to open the
    // document with, so a document whose type has no program is refused beforehand.
    using HandlerQuery = std::function<std::optional<QString>(const QString& type)>;
    void SetHandlerQuery(HandlerQuery query) { handlerQuery_ = std::move(query); }
    // Asks xdg-mime; nothing inside a sandbox, where the desktop's portal opens documents.
    static std::optional<QString> DesktopHandler(const QString& type);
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

    // The sounds loaded so far, by lower-case name, and the one played last.
    int LoadedSoundCount() const { return static_cast<int>(sounds_.size()); }
    QSoundEffect* Sound(const QString& name) const { return sounds_.value(name.toLower()); }
    QSoundEffect* CurrentSound() const { return current_; }

private:
    QSoundEffect* LoadSound(const QString& key);

    QPointer<QWidget> parent_;
    QString soundFolder_;
    SoundReport report_;
    QHash<QString, QSoundEffect*> sounds_;
    QSoundEffect* current_ = nullptr;
    HandlerQuery handlerQuery_ = &QtServices::DesktopHandler;
};
