#pragma once
// One running Quillaby per user: a lock file in a folder private to the user. The lock
// holds the owner's process id, so a lock left by a crashed instance is taken over.

#include <QLockFile>
#include <QString>

#include <utility>

class Services;

class SingleInstance {
public:
    SingleInstance();                               // the lock in the user's runtime folder
    explicit SingleInstance(const QString& lockPath);

    // True when this is the only instance (the lock is now held until destruction);
    // otherwise shows "Quillaby is already running." and returns false. When the lock
    // cannot be made at all, says so plainly and returns true.
    bool Claim(Services& services);

    // $XDG_RUNTIME_DIR/quillaby.lock, else quillaby.lock in the private folder (mode 0700)
    // $XDG_CACHE_HOME/quillaby or ~/.cache/quillaby, made when missing. *problem tells why
    // that folder cannot hold the lock, "" when it can.
    static QString DefaultLockPath(QString* problem = nullptr);

private:
    explicit SingleInstance(const std::pair<QString, QString>& lockAndProblem);
    static std::pair<QString, QString> DefaultLock();   // the default path and its problem

    QString problem_;
    QLockFile lock_;
    QString path_;
};
