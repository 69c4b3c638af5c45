#pragma once
// One running Quillaby per user: a lock file in the user's runtime folder. The lock holds
// the owner's process id, so a lock left by a crashed instance is taken over.

#include <QLockFile>
#include <QString>

class Services;

class SingleInstance {
public:
    SingleInstance();                               // the lock in the user's runtime folder
    explicit SingleInstance(const QString& lockPath);

    // True when this is the only instance (the lock is now held until destruction);
    // otherwise shows "Quillaby is already running." and returns false.
    bool Claim(Services& services);

    // $XDG_RUNTIME_DIR/quillaby.lock, else a per-user lock in the temporary folder.
    static QString DefaultLockPath();

private:
    QLockFile lock_;
};
