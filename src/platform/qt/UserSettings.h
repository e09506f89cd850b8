// What outlives a session, in the user's configuration folder: the zoom, the recent files and Live Results.
#pragma once

#include <QSettings>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class UserSettings {
public:
    // The INI file at the path; DefaultPath() is Gantrywork/Gantrywork.ini in the XDG folder.
    explicit UserSettings(const QString &path);
    static QString DefaultPath();

    // Nothing from a file that cannot be read as settings: a damaged file is passed over, and
    // rewritten whole at the next change.
    std::optional<int> Zoom() const;
    std::vector<std::string> RecentFiles() const;
    bool LiveResults() const;   // off unless the user left them on

    void SetZoom(int factor);
    void SetRecentFiles(const std::vector<std::string> &paths);
    void SetLiveResults(bool on);

private:
    QSettings settings_;
    bool damaged_ = false;
};
