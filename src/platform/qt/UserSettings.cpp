// The user's settings file through QSettings; the core judges the values it is given.
#include "platform/qt/UserSettings.h"

#include <QFile>
#include <QStringList>

namespace {
// Keeps three values in an INI file, each under its own key. The getters fall back to nothing or
// off when the file was unreadable at construction, and each setter writes to disk at once, so a
// change does not depend on an orderly exit.
const QString ZoomKey = QStringLiteral("display/zoom");
const QString RecentKey = QStringLiteral("files/recent");
const QString LiveResultsKey = QStringLiteral("analysis/liveResults");
}  // namespace

UserSettings::UserSettings(const QString &path)
    : settings_(path, QSettings::IniFormat), damaged_(settings_.status() != QSettings::NoError) {}

QString UserSettings::DefaultPath() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Gantrywork"), QStringLiteral("Gantrywork"))
        .fileName();
}

std::optional<int> UserSettings::Zoom() const {
    if (damaged_) return std::nullopt;
    bool read = false;
    // The flag turns false for a missing key as well as for text that is no number, so neither
    // passes as zoom 0.
    const int factor = settings_.value(ZoomKey).toInt(&read);
    if (!read) return std::nullopt;
    return factor;
}

std::vector<std::string> UserSettings::RecentFiles() const {
    std::vector<std::string> paths;
    if (damaged_) return paths;
    const QVariant value = settings_.value(RecentKey);
    if (!value.canConvert<QStringList>()) return paths;
    // Paths are text in the file but bytes in the core; encodeName here and decodeName in
    // SetRecentFiles must stay a pair.
    for (const QString &path : value.toStringList()) paths.push_back(QFile::encodeName(path).toStdString());
    return paths;
}

bool UserSettings::LiveResults() const { return !damaged_ && settings_.value(LiveResultsKey, false).toBool(); }

void UserSettings::SetZoom(int factor) {
    settings_.setValue(ZoomKey, factor);
    settings_.sync();
}

void UserSettings::SetRecentFiles(const std::vector<std::string> &paths) {
    QStringList list;
    for (const std::string &path : paths) list.push_back(QFile::decodeName(QByteArray::fromStdString(path)));
    settings_.setValue(RecentKey, list);
    settings_.sync();
}

void UserSettings::SetLiveResults(bool on) {
    settings_.setValue(LiveResultsKey, on);
    settings_.sync();
}
