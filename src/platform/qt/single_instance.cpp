#include "platform/qt/single_instance.h"

#include <unistd.h>

#include <QDir>

#include "platform/services.h"

SingleInstance::SingleInstance() : SingleInstance(DefaultLockPath()) {}

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Never treat a lock as stale by its age: only a dead owner's lock may be taken over.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::Claim(Services& services) {
    if (lock_.isLocked() || lock_.tryLock(100)) return true;
    Inform(services, std::string(kProgramTitle) + " is already running.", MessageIcon::Information);
    return false;
}

QString SingleInstance::DefaultLockPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QStringLiteral("/quillaby.lock");
    // The temporary folder is shared: the user id keeps one user's game from blocking another's.
    return QDir::tempPath() + QStringLiteral("/quillaby-%1.lock").arg(static_cast<qulonglong>(::getuid()));
}
