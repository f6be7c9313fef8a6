#include "files/outputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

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

// Writes to something that must not be replaced, such as a device or a
// FIFO, through the file as it is: no creation, no truncation, no rename.
QString writeInPlace(const QString& path, const QByteArray& bytes) {
    // Without a reader a FIFO would block the open; O_NONBLOCK makes it fail
    // with ENXIO instead, and is dropped again so that writes wait for a slow
    // reader rather than fail.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO) {
            return cannotBeWritten(path, QStringLiteral("no program is reading from it"));
        }
        return cannotBeWritten(path, systemError(error));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return cannotBeWritten(path, systemError(error));
        }
        data += written;
        left -= written;
    }
    if (::close(fd) != 0 && errno != EINTR) return cannotBeWritten(path, systemError(errno));
    return {};
}

QString replaceWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return oneLine(QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString()));
    }
    return {};
}

}  // namespace

QString outputFileProblem(const QString& path, const QStringList& protectedInputs) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        // Nothing there yet (or not reachable): the write itself will say.
        return {};
    }
    for (const QString& input : protectedInputs) {
        struct stat source {};
        if (::stat(QFile::encodeName(input).constData(), &source) == 0 &&
            sameFile(source, target)) {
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
    const bool exists = ::stat(QFile::encodeName(path).constData(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) return writeInPlace(path, bytes);
    return replaceWhole(path, bytes);
}

}  // namespace pavechart::files
