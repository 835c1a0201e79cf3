// The yardstick for start and memory: an empty Qt window of the app's size.
#include <QApplication>

#include "probe/paint_watch.h"
#include "probe/readings.h"

int main(int argc, char** argv) {
    using namespace tollundra::bench;

    qputenv("QT_XCB_GL_INTEGRATION", "none");  // As the app does, so that neither side pays for loading OpenGL.
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(750, 1334);
    const PaintWatch watch(window, [] {
        report("shown", 1);
        report("peak", memory("VmHWM"));
        QApplication::exit();
    });
    window.show();
    return QApplication::exec();
}
