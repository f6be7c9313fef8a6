/*
 * Keeps the recent-file list as a string list under one settings key. Each change reads the list,
 * edits it, writes back at most kMaxFiles entries and syncs at once, so the change is stored
 * before the call returns.
 */
#include "app/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace pavechart {

namespace {
const QString kKey = QStringLiteral("recentFiles");
}

RecentFiles::RecentFiles(QSettings& settings) : settings_(settings) {}

QStringList RecentFiles::paths() const {
    return settings_.value(kKey).toStringList();
}

void RecentFiles::add(const QString& path) {
    // Paths are made absolute first, so a relative path and its absolute form are kept as one
    // entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list);
}

void RecentFiles::remove(const QString& path) {
    QStringList list = paths();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentFiles::store(const QStringList& paths) {
    settings_.setValue(kKey, paths.mid(0, kMaxFiles));
    settings_.sync();
}

}  // namespace pavechart
