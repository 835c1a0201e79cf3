#include "server/game_status/plain_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include "server/game_status/status.h"

namespace tollundra::server {
namespace {

constexpr QChar kFormatMark(0x00A7);
// Deeper nesting of lists and objects than any server sends is cut off rather than followed.
constexpr int kDeepestComponent = 32;

QString cutToCharacters(QString text, qsizetype most) {
    qsizetype end = 0;
    for (qsizetype characters = 0; end < text.size() && characters < most; ++characters) {
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    }
    text.truncate(end);
    return text;
}

// Enough to fill a line, however much of it turns out to be codes and blanks.
constexpr qsizetype kEnough = kLongestName * 8;
// Components and placeholders visited: far more than any message of the day has, and far fewer than a component that
// repeats another that repeats another would cost.
constexpr int kMostSteps = 10'000;

// One flattening's text, and the work it may still do: shared by every component in it, so that components that
// repeat one another cannot multiply either.
struct Flattening {
    // Counts one more step; false once the text is long enough or the work is spent.
    bool step() { return ++steps <= kMostSteps && text.size() <= kEnough; }

    QString text;
    int steps = 0;
};

void flatten(const QJsonValue& value, int depth, Flattening& flat);

// A translation key names a text the app does not have. What it can show is the fallback, or else the key with
// its arguments put in for "%s" and "%1$s".
void translate(const QJsonObject& component, int depth, Flattening& flat) {
    if (component["fallback"].isString()) {
        flat.text += component["fallback"].toString();
        return;
    }
    const QString key = component["translate"].toString();
    const QJsonArray with = component["with"].toArray();
    static const QRegularExpression placeholder(R"(%(?:(\d+)\$)?s|%%)");
    qsizetype last = 0;
    qsizetype next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(key)) {
        if (!flat.step()) return;
        flat.text += QStringView(key).sliced(last, match.capturedStart() - last);
        last = match.capturedEnd();
        if (match.captured() == "%%") {
            flat.text += '%';
            continue;
        }
        const qsizetype index = match.hasCaptured(1) ? match.captured(1).toLongLong() - 1 : next++;
        if (index >= 0 && index < with.size()) flatten(with[index], depth + 1, flat);
    }
    flat.text += QStringView(key).sliced(last);
}

void flatten(const QJsonValue& value, int depth, Flattening& flat) {
    if (depth > kDeepestComponent || !flat.step()) return;
    switch (value.type()) {
        case QJsonValue::String: flat.text += value.toString(); return;
        case QJsonValue::Double: flat.text += QString::number(value.toDouble()); return;
        case QJsonValue::Bool: flat.text += value.toBool() ? "true" : "false"; return;
        case QJsonValue::Array:
            for (const auto& each : value.toArray()) flatten(each, depth + 1, flat);
            return;
        case QJsonValue::Object: {
            const QJsonObject component = value.toObject();
            if (component.contains("text")) {
                flatten(component["text"], depth + 1, flat);
            } else if (component.contains("translate")) {
                translate(component, depth, flat);
            }
            flatten(component["extra"], depth + 1, flat);
            return;
        }
        default: return;
    }
}

}  // namespace

QString plainText(const QString& formatted) {
    QString text;
    text.reserve(formatted.size());
    for (qsizetype i = 0; i < formatted.size(); ++i) {
        const QChar each = formatted[i];
        if (each == kFormatMark) {
            // The code's letter, a whole character even where it takes two units.
            i += i + 2 < formatted.size() && formatted[i + 1].isHighSurrogate() ? 2 : 1;
        } else if (each.isSpace() || each.category() != QChar::Other_Control) {
            text += each;
        }
    }
    return cutToCharacters(text.simplified(), kLongestName);
}

QString plainText(const QJsonValue& component) {
    Flattening flat;
    flatten(component, 0, flat);
    return plainText(flat.text);
}

}  // namespace tollundra::server
