/*
 * Passes the public alert calls to the current core's registry, and builds the progress notice
 * from an alert and an activity indicator held together.
 */
#include "core/alerts/alerts.h"

#include "core/core.h"
#include "platform/native/activity_indicator.h"

namespace tollundra::creator {
namespace {

struct Progress {
    ~Progress() { cancelAlert(alert); }

    AlertId alert;
    Hold indicator;
};

}  // namespace

AlertId showAlert(const QString& title, const QString& message, const QStringList& buttons,
                  Callback<void(AlertEvent)> listener) {
    return Core::current().alerts.show({title, message, buttons}, std::move(listener));
}

void cancelAlert(const AlertId& id) {
    // The key may by now belong to a newer alert, so the id's own record must still be alive.
    if (id.openAlert.isAlive()) Core::current().alerts.cancel(id.key);
}

ProgressAlert showProgress(const QString& title, const QString& message, ActivityIndicator indicator) {
    auto progress = std::make_shared<Progress>();
    progress->alert = showAlert(title, message, {});
    if (indicator == ActivityIndicator::Shown) progress->indicator = showActivityIndicator();
    // The hold shares ownership of `progress`; when the last copy goes, its destructor cancels the
    // alert.
    return HeldState().hold([&] { return progress; });
}

}  // namespace tollundra::creator
