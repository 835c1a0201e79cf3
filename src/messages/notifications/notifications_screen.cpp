/*
 * Lists the user's notifications if there is a push token, and otherwise shows a single row for
 * activating them. The paged list works through the callbacks from source(), which fetch a range,
 * take note of the page and add its rows. Two marks are in play: the stored one rises with what
 * has been loaded, while seenMark_ stays as it was at construction and decides what counts as new.
 */
#include "messages/notifications/notifications_screen.h"

#include "core/alerts/prompts.h"
#include "core/app_data.h"
#include "core/globals.h"
#include "framework/screen_names.h"
#include "messages/go_to_notification.h"
#include "messages/notifications/notification_row.h"
#include "platform/display/image.h"

namespace tollundra::messages {
namespace {

constexpr double kActivationHeight = 280;

FrameOptions frame() {
    using enum Key;
    return {.title = "Notifications",
            .levelKeys = {Category, ListPos, MenuPos, Page, Pop, Section, Start},
            .collapses = true,
            .keepsLayerOrder = true};
}

Paging paging() {
    return {.reach = [] { return screenHeight() - kBelowToolbar + 300; },
            .laterPop = std::nullopt,
            .loading = {"Fetching notifications"}};
}

void markAsSeen(const NotificationPage& page) {
    // Relies on the newest record coming first. With 120 stored, a page that starts at 135 raises
    // the mark to 135, while a later one that starts at 105 changes nothing.
    if (page.records.empty() || page.records.front()->id <= appdata().last_notif) return;
    appdata().last_notif = page.records.front()->id;
    creator::updateAppData();
}

}  // namespace

// The mark is copied before any page is loaded, because the first page may already raise
// last_notif.
NotificationsScreen::NotificationsScreen()
    : FramedScreen(screens::kNotifications, frame()), seenMark_(appdata().last_notif), table_(addTable()) {
    toolbar().contents().add<Button>(At::centerRight(screenWidth() + 1, Toolbar::kYCenter), "settingsbtn", 50, 50,
                                     *this, [this] { openSettings(); });
    if (globals().pushtoken.isEmpty()) {
        addActivationRow();
    } else {
        list_.emplace(*this, table_, paging(), source());
    }
}

void NotificationsScreen::entered() {
    // Without a push token there is no list, and the activation row is all that the table holds.
    if (list_) list_->load();
}

NotificationsScreen::List::Source NotificationsScreen::source() {
    const auto fetch = [this](PageRange range, List::OnPage onPage) {
        // Every page is asked for with the same mark, even if last_notif has risen since, so that
        // the server's count of new ones keeps its basis.
        api::getNotifications(*this, seenMark_, range, std::move(onPage));
    };
    return {.fetch = {*this, fetch},
            .addRows = {*this, [this](const List::RecordPtr& record) { addRow(record); }},
            .beforeRows = {*this, [this](const NotificationPage& page) { beginPage(page); }}};
}

void NotificationsScreen::addActivationRow() {
    const auto draw = [](RowView& view) {
        view.add<Image>(At::center(screenWidth() / 2, kActivationHeight / 2), "notifications-activatePush.png", 262,
                        142);
    };
    const auto offer = [](RowEvent event) {
        if (isSelection(event)) creator::isPushToken();
    };
    table_.insertRow(clearRow(kActivationHeight), {*this, draw}, {*this, offer});
}

void NotificationsScreen::beginPage(const NotificationPage& page) {
    markAsSeen(page);
    // The line with the count belongs above the first page only; later pages add just their rows.
    if (list_->hasFirstPage()) return;
    table_.insertRow<EmptyRow>(
        Notice{QString::number(page.totalAmount) + " new notifications", 30, Font::light(13), white(200)});
}

void NotificationsScreen::addRow(const List::RecordPtr& record) {
    // The mark itself has been seen, so only higher ids are new: with a mark of 120, 121 gets the
    // dot and 120 does not.
    table_.insertRow<NotificationRow>(record, record->id > seenMark_,
                                      Callback<void()>(visit(), [this, record] { open(*record); }));
}

// No page is kept for the way back: the list asks again, and so shows what has come in the meantime.
void NotificationsScreen::open(const NotificationRecord& record) {
    // Has to come before goTo, while this screen's level is still the one that an update reaches.
    creator::update(list_->placeToReturnTo());
    goTo(record.kind, record.custom);
}

void NotificationsScreen::openSettings() {
    // Both checks must pass, and the second is not made if the first fails.
    if (creator::mayModifyNotifications() && creator::isGameCenter()) goDeeper(screens::kNotificationSettings);
}

}  // namespace tollundra::messages
