// A platform without a window for tests below the level of whole screens: a manual clock, scratch folders, a finger.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/platform.h"
#include "support/make_recording_services.h"
#include "support/printers.h"

namespace tollundra {

class PlatformTest : public testing::Test {
protected:
    PlatformTest() {
        display().pictures().onMissingAsset.add(
            lifetime, [](const QString& name) { ADD_FAILURE() << "No shipped image " << name.toStdString(); });
    }

    void tap(QPointF point) {
        pointer().press(point);
        ticker.advanceFrames(1);
        pointer().release(point);
    }

    // Moves the finger that is down in equal steps, one a frame.
    void slide(QPointF from, QPointF to, int frames = 10) {
        for (int frame = 1; frame <= frames; ++frame) {
            pointer().move(from + (to - from) * frame / frames);
            ticker.advanceFrames(1);
        }
    }

    void drag(QPointF from, QPointF to, int frames = 10) {
        pointer().press(from);
        slide(from, to, frames);
        pointer().release(to);
    }

    QTemporaryDir scratch;
    ManualTicker ticker;
    Platform platform{{.folders = {shippedAssetsPath(), scratch.filePath("documents"), scratch.filePath("temporary")}},
                      ticker,
                      makeRecordingServices()};
    Lifetime lifetime;
};

}  // namespace tollundra
