#pragma once

#include <QStringList>

class QSettings;

namespace pavechart {

// The aircraft files opened or saved last, newest first, kept in the
// application's settings between runs.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    // `settings` is not owned and must outlive this.
    explicit RecentFiles(QSettings& settings);

    QStringList paths() const;
    // Puts `path` first, once.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
    QSettings& settings_;
};

}  // namespace pavechart
