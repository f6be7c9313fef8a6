/*
 * Reads a whole input file with POSIX calls so its kind can be checked before any reading. The
 * file is opened without blocking, its descriptor is handed to a QFile, and fstat is used to
 * refuse directories, FIFOs, sockets and devices. At most maxBytes are accepted. Each failure
 * throws FileError with field "(file)" and a message naming kind with its article.
 */
#include "files/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "files/fileerror.h"
#include "files/nativepath.h"

namespace pavechart::files {

QByteArray readInputFile(const QString& path, qint64 maxBytes, const QString& kind) {
    // The article depends only on the first letter of kind, so "aircraft file" gives "an aircraft
    // file".
    const QString anKind = (QStringLiteral("aeiou").contains(kind.left(1)) ? QStringLiteral("an ")
                                                                           : QStringLiteral("a ")) +
                           kind;
    const QString field = QStringLiteral("(file)");
    const auto error = [&](const QString& problem) { throw FileError(path, field, problem); };
    const auto cannotRead = [&](const QString& why) {
        error(QStringLiteral("cannot be read (%1); expected a readable %2 (JSON)").arg(why, kind));
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer, perhaps for ever, before its kind could even be checked.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) cannotRead(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    // Once the open succeeds, AutoCloseHandle lets the QFile close the descriptor when it is
    // destroyed, including when a later check throws. On failure the descriptor is closed here
    // first.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotRead(file.errorString());
    }
    struct stat status {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the path
    // names later.
    if (::fstat(fd, &status) != 0) cannotRead(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(status.st_mode)) {
        error(QStringLiteral("cannot be read: it is a directory; expected %1 (JSON)").arg(anKind));
    }
    if (!S_ISREG(status.st_mode)) {
        error(QStringLiteral("cannot be read: it is %1, not a regular file; expected %2 (JSON)")
                  .arg(S_ISFIFO(status.st_mode)   ? QStringLiteral("a FIFO")
                       : S_ISSOCK(status.st_mode) ? QStringLiteral("a socket")
                                                  : QStringLiteral("a device"),
                       anKind));
    }
    // Reading one byte past the limit separates a file of exactly maxBytes from a larger one. With
    // the 1 MiB aircraft cap, getting 1048577 bytes means the file is too large.
    const QByteArray contents = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) cannotRead(file.errorString());
    if (contents.size() > maxBytes) {
        error(
            QStringLiteral("too large; expected %1 of at most %2 bytes").arg(anKind).arg(maxBytes));
    }
    return contents;
}

}  // namespace pavechart::files
