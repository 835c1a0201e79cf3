// What the tests of the slideshow and the image viewer share: picture files, and a look at what is shown.
#pragma once

#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/text.h"
#include "support/core_fixture.h"

namespace tollundra {

class PicturesTest : public CoreTest {
protected:
    static File writePicture(const QString& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const File file = File::temporary(name);
        EXPECT_TRUE(file.writePng(picture));
        return file;
    }

    // Back to front.
    template <class T>
    static std::vector<T*> shown(const Group& root = stage()) {
        std::vector<T*> found;
        for (const auto& child : root.children()) {
            if (auto* match = dynamic_cast<T*>(child.get()); match && match->isShown()) found.push_back(match);
            if (const Group* group = child->asGroup()) std::ranges::copy(shown<T>(*group), std::back_inserter(found));
        }
        return found;
    }

    static QStringList shownTexts() {
        QStringList texts;
        for (const Text* text : shown<Text>()) texts << text->text();
        return texts;
    }
};

}  // namespace tollundra
