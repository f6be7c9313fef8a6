// Fuzz target: the output file writer on a disk that fills part way. The
// input's first two bytes give a file-size limit (0 to 65535 bytes), the third
// whether an old file is there to be replaced; the rest is what is written.
// With the limit on the process (SIGXFSZ ignored), writeOutputFile must
// - succeed only with the whole of it in the file, within the limit;
// - else say why on one line naming the file, and leave the old file exactly
//   as it was, or no file where there was none;
// and leave nothing else beside it. Any other outcome aborts.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/filesizelimit.h"
#include "files/outputfile.h"

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const rlim_t limit = data[0] | (static_cast<rlim_t>(data[1]) << 8U);
    const bool oldFile = (data[2] & 1U) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3),
                           static_cast<qsizetype>(size - 3));
    static QTemporaryDir dir;
    if (!dir.isValid()) std::abort();
    const QString path = dir.filePath(QStringLiteral("out.json"));
    QFile::remove(path);
    const QByteArray old("the old file\n");
    if (oldFile) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) std::abort();
    }

    QString problem;
    {
        const pavechart::testing::FileSizeLimit fileSizeLimit(limit);
        if (!fileSizeLimit.active()) std::abort();
        problem = pavechart::files::writeOutputFile(path, bytes);
    }

    if (problem.isEmpty()) {
        if (contentsOf(path) != bytes || static_cast<rlim_t>(bytes.size()) > limit) std::abort();
    } else {
        if (!problem.startsWith(path + QStringLiteral(": cannot be written: ")) ||
            problem.contains(QLatin1Char('\n'))) {
            std::abort();
        }
        if (oldFile ? contentsOf(path) != old : QFile::exists(path)) std::abort();
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (left.size() > 1 || (left.size() == 1 && left[0] != QStringLiteral("out.json"))) {
        std::abort();
    }
    return 0;
}
