// The texts of the settings files, layered one over another. BuildSettings gives them their types.
#pragma once

#include <QMap>
#include <QStringList>
#include <stdexcept>

namespace tollundra {

enum class Edition { Pro, Lite };

// A settings file that cannot be used. The text names the file and the fault.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SettingValues {
public:
    // The shipped file, with the sections of this edition and system applied.
    SettingValues(Edition edition, bool isAndroid);

    // Lays a file over the values so far; one that is missing changes nothing. It may not bring new names.
    void overlay(const QString& path);
    void set(const QString& name, const QString& value);

    Edition edition() const { return edition_; }
    QString text(const QString& name) const;
    QStringList list(const QString& name) const;
    // The site's root, ending in "/"; empty when none is set.
    QString site() const;
    // A value without a scheme is a path on the site.
    QString address(const QString& name) const;

private:
    QMap<QString, QString> read(const QString& path) const;

    Edition edition_;
    QStringList sections_;
    QMap<QString, QString> values_;
};

}  // namespace tollundra
