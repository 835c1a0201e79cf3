/*
 * Overrides chosen globals from name=value settings when running in the simulator. Two maps decide
 * which names can be set and whether the value is read as a flag or taken as text.
 */
#include "app/start/simulator.h"

#include "core/globals.h"
#include "platform/device/build_settings.h"
#include "platform/device/device_facts.h"
#include "protocol/json.h"

namespace tollundra {

void applySimulatorGlobals() {
    if (deviceFacts().environment != "simulator") return;
    Globals& state = globals();
    // The maps point into globals(), so writing through them changes the state itself. A new name
    // needs only an entry here.
    const QMap<QString, bool*> flags{{"gamecenter", &state.gamecenter}, {"moderator", &state.moderator}};
    const QMap<QString, QString*> texts{{"udid", &state.udid},
                                        {"nickname", &state.nickname},
                                        {"usertag", &state.usertag},
                                        {"avatar_code", &state.avatar_code},
                                        {"userbios", &state.userbios},
                                        {"pushtoken", &state.pushtoken},
                                        {"defaultPlatform", &state.defaultPlatform}};

    for (const QString& setting : buildSettings().simulatorGlobals) {
        // Splits at the first '=' only: "nickname = a=b" sets nickname to "a=b". Without any '='
        // the value is empty, which clears a text.
        const QString name = setting.section('=', 0, 0).trimmed();
        const QString value = setting.section('=', 1).trimmed();
        if (flags.contains(name)) {
            *flags[name] = json::flag(value);
        } else if (texts.contains(name)) {
            *texts[name] = value;
        } else {
            qWarning() << "simulatorGlobals cannot set" << name;
        }
    }
}

}  // namespace tollundra
