#include "platform/qt/single_instance.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <QDir>

#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

// A folder only this user can enter: made with mode 0700 when missing, and refused when it
// belongs to someone else or others may write in it.
bool PrivateFolder(const QString& folder, QString* problem) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *problem = QStringLiteral("it is not a folder");
        return false;
    }
    if (info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
        *problem = QStringLiteral("the folder is not private to this user");
        return false;
    }
    return true;
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(DefaultLock()) {}

SingleInstance::SingleInstance(const QString& lockPath) : SingleInstance(std::pair{lockPath, QString()}) {}

std::pair<QString, QString> SingleInstance::DefaultLock() {
    QString problem;
    QString path = DefaultLockPath(&problem);
    return {path, problem};
}

SingleInstance::SingleInstance(const std::pair<QString, QString>& lockAndProblem)
    : problem_(lockAndProblem.second), lock_(lockAndProblem.first), path_(lockAndProblem.first) {
    // Never treat a lock as stale by its age: only a dead owner's lock may be taken over.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::Claim(Services& services) {
    if (lock_.isLocked()) return true;
    if (problem_.isEmpty() && lock_.tryLock(100)) return true;
    if (problem_.isEmpty() && lock_.error() == QLockFile::LockFailedError) {
        Inform(services, Ui::Format(Ui::Tr("%1 is already running."), {kProgramTitle}), MessageIcon::Information);
        return false;
    }
    // Without a lock the game cannot tell whether it runs twice; it says so and starts anyway,
    // since refusing would lock the player out for good.
    const QString reason = !problem_.isEmpty() ? problem_
                           : lock_.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                          : QStringLiteral("unknown error");
    Inform(services,
           Ui::Format(Ui::Tr("%1 could not make its lock file %2 (%3), so it cannot tell whether it is already running. "
                             "It starts all the same."),
                      {kProgramTitle, FromQString(path_), FromQString(reason)}),
           MessageIcon::Warning);
    return true;
}

QString SingleInstance::DefaultLockPath(QString* problem) {
    QString ignored;
    if (problem == nullptr) problem = &ignored;
    problem->clear();
    // The runtime folder is private to the user by definition.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QStringLiteral("/quillaby.lock");
    // Else a private folder in the user's cache, never the shared temporary folder, where
    // another user could make the lock first and keep the game from starting.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cache.startsWith(QLatin1Char('/'))) cache = QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(cache);
    const QString folder = cache + QStringLiteral("/quillaby");
    PrivateFolder(folder, problem);
    return folder + QStringLiteral("/quillaby.lock");
}
