#include "screens/gallery.h"

namespace tollundra {
namespace {

class UploadPages : public Gallery {
protected:
    void openFromList() { phone.tapAt({200, 480}); }
};

TEST_F(UploadPages, Seed) {
    phone.launch();
    openFromList();
    shoot("upload");
    phone.tapImage("favorite-graybtn.png");
    phone.tapImage("graystar.png");
    phone.drag({150, 330}, {150, 130});
    shoot("upload-scrolled");
    phone.scrollTo("Seed ID:");
    phone.tap("Seed ID:");
    shoot("upload-seed-zoom");
}

TEST_F(UploadPages, OtherSections) {
    phone.launch();
    for (const QString section : {"Skins", "Creations", "Forum"}) {
        phone.chooseFromMenu(section);
        openFromList();
        shoot("upload-" + section.toLower());
        phone.tapImage("back.png");
    }
}

}  // namespace
}  // namespace tollundra
