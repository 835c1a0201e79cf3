/*
 * Builds one table of names and texts from several layers. The constructor fills it from the
 * shipped file, which thereby fixes the names that exist; overlays and single values then replace
 * texts, and the last one wins. The readers work on the merged result.
 */
#include "platform/device/setting_values.h"

#include <QFileInfo>
#include <QSettings>
#include <cassert>

#include "platform/files.h"
#include "platform/net/address.h"

namespace tollundra {
namespace {

[[noreturn]] void fail(const QString& path, const QString& fault) {
    throw SettingsError((path + ": " + fault).toStdString());
}

}  // namespace

// The order is the precedence, from general to special. For Lite on Android, "android-lite" is
// read last and beats "android", which beats "lite".
SettingValues::SettingValues(Edition edition, bool isAndroid) : edition_(edition), sections_{""} {
    const bool isLite = edition == Edition::Lite;
    if (isLite) sections_ << "lite";
    if (isAndroid) sections_ << "android";
    if (isLite && isAndroid) sections_ << "android-lite";

    const QString shipped = shippedAssetsPath() + "/settings.ini";
    // QSettings treats a missing file as an empty one and reports no error, so this has to be
    // asked first.
    if (!QFileInfo::exists(shipped)) fail(shipped, "the file is missing");
    values_ = read(shipped);
}

QMap<QString, QString> SettingValues::read(const QString& path) const {
    QSettings file(path, QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& section : sections_) {
        file.beginGroup(section);
        // QSettings splits a value at its commas.
        for (const QString& name : file.childKeys()) values[name] = file.value(name).toStringList().join(',');
        // Without this the next section would be looked up inside the current one.
        file.endGroup();
    }
    if (file.status() != QSettings::NoError) fail(path, "not a readable settings file");
    return values;
}

void SettingValues::overlay(const QString& path) {
    if (!QFileInfo::exists(path)) return;
    const auto values = read(path);
    // All names are checked before the merge, so a file that is refused leaves the values as they
    // were.
    for (const QString& name : values.keys()) {
        if (!values_.contains(name)) fail(path, "there is no setting \"" + name + '"');
    }
    values_.insert(values);
}

void SettingValues::set(const QString& name, const QString& value) {
    assert(values_.contains(name));
    values_[name] = value;
}

QString SettingValues::text(const QString& name) const {
    assert(values_.contains(name));
    return values_.value(name);
}

// Empty parts are dropped: "a,,b" gives two entries, and an empty text gives none.
QStringList SettingValues::list(const QString& name) const { return text(name).split(',', Qt::SkipEmptyParts); }

QString SettingValues::site() const {
    const QString site = text("site");
    return site.isEmpty() || site.endsWith('/') ? site : site + '/';
}

QString SettingValues::address(const QString& name) const {
    const QString value = text(name);
    // An empty value gives the site's root itself.
    return schemeOf(value).isEmpty() ? site() + value : value;
}

}  // namespace tollundra
