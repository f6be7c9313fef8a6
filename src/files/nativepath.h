#pragma once

// File names as the system holds them: bytes, which need not be valid UTF-8.

#include <QByteArray>
#include <QString>

namespace pavechart::files {

// The name the system knows by `bytes`, as text: valid UTF-8 as its
// characters, every other byte b as the lone surrogate U+DC00 + b, so that
// nativePath gives back exactly the same bytes.
QString pathFromNative(const QByteArray& bytes);

// The bytes of the file name `path`: UTF-8, except that a lone surrogate
// U+DC80 to U+DCFF (from pathFromNative) is the byte it stands for.
QByteArray nativePath(const QString& path);

}  // namespace pavechart::files
