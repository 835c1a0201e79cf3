// Replacing a file so that neither a crash nor a full disk leaves a part of it.
#pragma once

#include <QSaveFile>

namespace tollundra {

// Fills the opened `file` and puts it in place. On failure the old content stands.
[[nodiscard]] inline bool commitWhole(QSaveFile& file, const QByteArray& bytes) {
    // commit() flushes too, but overlooks a failure to, and would put the cut-off file in place.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

}  // namespace tollundra
