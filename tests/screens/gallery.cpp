/*
 * Saves a screenshot as a PNG, creating its folder first; a failed ASSERT ends shoot() but not the
 * calling test.
 */
#include "screens/gallery.h"

#include <QCoreApplication>
#include <QDir>

namespace tollundra {

void Gallery::shoot(const QString& name) const {
    const QDir folder(QCoreApplication::applicationDirPath() + "/../../screens/" + qEnvironmentVariable("DEVICE"));
    ASSERT_TRUE(folder.mkpath(".") && phone.screenshot().save(folder.filePath(name + ".png")));
}

}  // namespace tollundra
