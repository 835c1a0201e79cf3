// The rows under a profile's header: which there are, and where each leads.
#pragma once

#include "core/navigation.h"
#include "users/profile/api.h"
#include "users/profile/shown_user.h"

namespace tollundra::users {

struct MenuEntry {
    QString label;
    QString icon;  // Empty for none.
    // The line under the label, if there is one.
    ProfileStats::Count ProfileStats::*count = nullptr;
    QString countWord;
    bool isShaded = false;

    // The level that it opens, or else what it does.
    std::optional<SceneValues> level;
    void (*act)() = nullptr;
};

std::vector<MenuEntry> menuEntriesOf(const ShownUser& user);

// What an upload list adds to a level that already says whose uploads it shows.
SceneValues uploadListKeys(const QString& pageLabel, const QString& section);

}  // namespace tollundra::users
