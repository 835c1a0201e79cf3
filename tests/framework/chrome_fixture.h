// Bare screens that hold only the menus and bars under test, and a small content tree for them to show.
#pragma once

#include <gmock/gmock.h>

#include <QBuffer>

#include "framework/hooks.h"
#include "framework/menu/menu_button.h"
#include "framework/menu/side_menu.h"
#include "framework/scenwright.h"
#include "support/core_fixture.h"
#include "support/find_shown.h"
#include "support/recording_services.h"

namespace tollundra {

// Each registered scene name leads to the same bare screen, and a test adds its own parts through
// the furnish hook. Tests set the state first, then start, then tap by text or image name.
class ChromeTest : public CoreTest {
protected:
    ChromeTest() {
        appInfo().appSections = {{"Seeds", true, {"iOS", "PC", "Console edition"}, {{"iOS", {"0.9", "0.8"}}}},
                                 {"Servers", true, {"iOS"}},
                                 {"Off topic", true},
                                 {"Private", true}};
        appdata().tutorials.insert("tutorialSearchUser");
        // Mixes numbers and numeric strings, so the menu has to cope with both.
        wire().answer("getSideMenuInfo", R"({"pms":"2","followers":12345,"following":"7"})");
        creator::restore("seedlist");
    }

    // Adds what a test needs to every screen that is built.
    virtual void furnish(Group& /*root*/) {}

    static void logIn() {
        // Assigns just the OwnUser part of the globals; its fields that are not named here go back
        // to their defaults.
        static_cast<OwnUser&>(globals()) = {.gamecenter = true, .udid = "G:1", .nickname = "Alex", .uploadsAmount = 1};
    }

    void start() {
        for (const char* name : {"seedlist", "servers", "stream", "profile", "followerslist", "pm-menu", "videos",
                                 "updates", "statistics", "reports"}) {
            scenes.registerScreen(name, [this] { return build(); });
        }
        // Opens the page the state names, so a test picks its screen by restoring it beforehand.
        scenwright::changeScene(state().page);
        settle();
    }

    void settle() {
        // One round is not enough: advancing the clock can send new requests, and these are
        // answered in the second.
        for (int round = 0; round < 2; ++round) {
            wire().settle();
            ticker.advance(600ms);
        }
    }

    static SceneProperties state() { return creator::getSceneProperties(); }
    static bool sees(const QString& text) { return findText(stage(), text); }
    static bool seesImage(const QString& name) { return findImage(stage(), name); }

    void tapOn(const DisplayObject* object) {
        // Leaves the function when nothing was found, so a null object is not used.
        ASSERT_TRUE(object);
        tap(object->screenBounds().center());
        settle();
    }
    void tapText(const QString& text) { tapOn(findText(stage(), text)); }
    void tapImage(const QString& name) { tapOn(findImage(stage(), name)); }

    static QByteArray somePicture() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer;
        picture.save(&buffer, "PNG");
        return buffer.data();
    }

    Hooks frameworkHooks;
    Scenwright scenes;
    // Points into the screen built last, so it changes with every reload.
    Ref<SlidingGroup> sliding;
    int builds = 0;

private:
    std::unique_ptr<Group> build() {
        ++builds;
        // A new session for each screen makes successes still under way for the previous one
        // arrive too late to be heard.
        ++globals().session;
        auto root = std::make_unique<Group>();
        sliding = root->add<SlidingGroup>();
        // The background stops touches from falling through to the menus behind it.
        sliding->add<Rect>(screenRect(), gray(90)).swallowTouches();
        root->add<SideMenu>(*sliding).toBack();
        sliding->add<MenuButton>(*sliding);
        // Comes last, as furnish needs the sliding group in place and what it adds there lies on
        // top.
        furnish(*root);
        return root;
    }
};

}  // namespace tollundra
