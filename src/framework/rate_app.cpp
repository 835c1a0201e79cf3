#include "framework/rate_app.h"

#include "core/alerts/alerts.h"
#include "core/core.h"
#include "platform/device/build_settings.h"
#include "platform/device/opener.h"

namespace tollundra::rateapp {
namespace {

// Until the user has rated, appdata().hasRated is "<stage> false <count>", and a stage is "f<visit that prompts>".
constexpr char kRated[] = "true";
constexpr char kNeverAgain[] = "f9999999";

QString stageOf(const QString& value) {
    return value.startsWith(QString(kNeverAgain) + ' ') ? kNeverAgain : value.left(3).remove(' ');
}

QString counted(const QString& stage, const QString& count) { return stage + " false " + count; }

void store(const QString& value) {
    appdata().hasRated = value;
    creator::updateAppData();
}

void prompt(const QString& stage) {
    const auto onAnswer = [stage](AlertEvent event) {
        if (event.clicked(1)) {
            openAddress(buildSettings().reviewPage);
            store(kRated);
        } else if (event.clicked(2)) {
            store(counted(stage == "f60" || stage == kNeverAgain ? kNeverAgain : "f60", "1"));
        }
    };
    creator::showAlert(
        "", "If you find this app helpful, please help us out by rating it on the store. It would help us a lot!",
        {"Rate this app", "Nope"}, {Core::current().lifetime, onAnswer});
}

}  // namespace

void checkHasRated() {
    const QString value = appdata().hasRated;
    const QString stage = stageOf(value);
    if (value == counted(stage, stage.mid(1))) {
        prompt(stage);
        return;
    }
    // Only two digits count, so the last stage never reaches its threshold.
    bool isCounting = false;
    const int count = value.right(2).toInt(&isCounting);
    if (isCounting) store(counted(stage, QString::number(count + 1)));
}

}  // namespace tollundra::rateapp
