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

// A translation key names a text the app does not have. What it can show is the fallback, or else the key with
// its arguments put in for "%s" and "%1$s".
QString translated(const QJsonObject& component, const std::function<QString(const QJsonValue&)>& flatten) {
    if (component["fallback"].isString()) return component["fallback"].toString();
    const QString key = component["translate"].toString();
    const QJsonArray with = component["with"].toArray();
    static const QRegularExpression placeholder(R"(%(?:(\d+)\$)?s|%%)");
    QString result;
    qsizetype last = 0;
    qsizetype next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(key)) {
        result += key.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        if (match.captured() == "%%") {
            result += '%';
            continue;
        }
        const qsizetype index = match.hasCaptured(1) ? match.captured(1).toLongLong() - 1 : next++;
        if (index >= 0 && index < with.size()) result += flatten(with[index]);
    }
    return result + key.mid(last);
}

void flatten(const QJsonValue& value, int depth, QString& out) {
    // Enough to fill a line, however much of it turns out to be codes and blanks.
    constexpr qsizetype kEnough = kLongestName * 8;
    if (depth > kDeepestComponent || out.size() > kEnough) return;
    const auto nested = [depth](const QJsonValue& inner) {
        QString text;
        flatten(inner, depth + 1, text);
        return text;
    };
    switch (value.type()) {
        case QJsonValue::String: out += value.toString(); return;
        case QJsonValue::Double: out += QString::number(value.toDouble()); return;
        case QJsonValue::Bool: out += value.toBool() ? "true" : "false"; return;
        case QJsonValue::Array:
            for (const auto& each : value.toArray()) flatten(each, depth + 1, out);
            return;
        case QJsonValue::Object: {
            const QJsonObject component = value.toObject();
            if (component.contains("text")) {
                flatten(component["text"], depth + 1, out);
            } else if (component.contains("translate")) {
                out += translated(component, nested);
            }
            flatten(component["extra"], depth + 1, out);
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
    QString text;
    flatten(component, 0, text);
    return plainText(text);
}

}  // namespace tollundra::server
