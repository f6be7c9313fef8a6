#include "files/outputfile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/nativepath.h"
#include "files/oneline.h"

namespace pavechart::files {
namespace {

QString cannotBeWritten(const QString& path, const QString& why) {
    return oneLine(QStringLiteral("%1: cannot be written: %2").arg(path, why));
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes the whole of `bytes` to `fd`, waiting out interruptions. Returns 0,
// or the error that stopped it.
int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        data += written;
        left -= written;
    }
    return 0;
}

// Writes to something that must not be replaced, such as a device or a
// FIFO, through the file as it is: no creation, no truncation, no rename.
QString writeInPlace(const QString& path, const QByteArray& bytes) {
    // Without a reader a FIFO would block the open; O_NONBLOCK makes it fail
    // with ENXIO instead, and is dropped again so that writes wait for a slow
    // reader rather than fail.
    const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO) {
            return cannotBeWritten(path, QStringLiteral("no program is reading from it"));
        }
        return cannotBeWritten(path, systemError(error));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // A reader that goes away before the end would end this process with
    // SIGPIPE, silently; held back, the write fails with EPIPE instead, and
    // the signal it left pending is taken away before it is let through.
    sigset_t brokenPipe;
    sigset_t before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    const int error = writeAll(fd, bytes);
    if (error == EPIPE) {
        const timespec now{};
        while (sigtimedwait(&brokenPipe, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (error != 0) {
        ::close(fd);
        return cannotBeWritten(path, error == EPIPE ? QStringLiteral("the program reading from it "
                                                                     "stopped before the end")
                                                    : systemError(error));
    }
    if (::close(fd) != 0 && errno != EINTR) return cannotBeWritten(path, systemError(errno));
    return {};
}

// A new, empty file beside `target` that no one else has: its name, or empty
// with errno set.
QByteArray newFileBeside(const QByteArray& target, int& fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name =
            target + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 as any new file: the user's umask decides, as for the target.
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

// Every write goes straight to a file beside the target and is checked as it
// happens: a disk that fills, a file-size limit or a quota stops it there.
// Only once the whole file is on disk is it renamed over the target; any
// failure removes it and leaves the target as it was.
QString replaceWhole(const QString& path, const QByteArray& bytes) {
    QByteArray target = nativePath(path);
    // A symbolic link stays a link: the file it points to is replaced.
    if (char* real = ::realpath(target.constData(), nullptr)) {
        target = real;
        std::free(real);
    }
    int fd = -1;
    const QByteArray temporary = newFileBeside(target, fd);
    if (fd < 0) return cannotBeWritten(path, systemError(errno));
    struct stat old {};
    int error = 0;
    if (::stat(target.constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return cannotBeWritten(path, systemError(error));
    }
    return {};
}

}  // namespace

QString outputFileProblem(const QString& path, const QStringList& protectedInputs) {
    struct stat target {};
    if (::stat(nativePath(path).constData(), &target) != 0) {
        // Nothing there yet (or not reachable): the write itself will say.
        return {};
    }
    for (const QString& input : protectedInputs) {
        struct stat source {};
        if (::stat(nativePath(input).constData(), &source) == 0 && sameFile(source, target)) {
            return cannotBeWritten(
                path,
                QStringLiteral("it is the input file %1; expected another output file").arg(input));
        }
    }
    if (S_ISDIR(target.st_mode)) {
        return cannotBeWritten(path, QStringLiteral("it is a directory; expected a file name"));
    }
    if (S_ISBLK(target.st_mode)) {
        return cannotBeWritten(
            path, QStringLiteral("it is a block device (a disk); expected a file name"));
    }
    if (S_ISSOCK(target.st_mode)) {
        return cannotBeWritten(path, QStringLiteral("it is a socket; expected a file name"));
    }
    return {};
}

QString writeOutputFile(const QString& path, const QByteArray& bytes,
                        const QStringList& protectedInputs) {
    if (QString problem = outputFileProblem(path, protectedInputs); !problem.isEmpty()) {
        return problem;
    }
    struct stat target {};
    const bool exists = ::stat(nativePath(path).constData(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) return writeInPlace(path, bytes);
    return replaceWhole(path, bytes);
}

}  // namespace pavechart::files
