/*
 * Reads the values of a JSON payload by type, with require() turning each failed check into a
 * Refusal of 400 that names the key but never quotes the value sent.
 */
#include "server/dispatch/params.h"

#include "protocol/constants.h"
#include "protocol/json.h"
#include "server/failures.h"

namespace tollundra::server {
namespace {

void require(bool holds, const char* key, const char* expectation) {
    if (!holds) throw Refusal(Status::BadRequest, QString("%1 must be %2").arg(key, expectation));
}

}  // namespace

Params Params::parse(const QByteArray& payload) {
    auto values = json::parseObject(payload);
    require(values.has_value(), "the payload", "a JSON object");
    return Params(*std::move(values));
}

// An explicit null counts as absent, so the getters with a fallback use it, while a value of the
// wrong type is present and still refused.
bool Params::has(const char* key) const { return !value(key).isUndefined() && !value(key).isNull(); }

QString Params::text(const char* key, qsizetype mostBytes) const {
    const auto text = json::optionalText(value(key));
    // Checked for a value first, since the other tests dereference it. Broken surrogate pairs and
    // zero characters are refused too.
    require(text && text->isValidUtf16() && !text->contains(QChar::Null), key, "text");
    require(text->toUtf8().size() <= mostBytes, key, "shorter");
    return *text;
}

QString Params::oneOf(const char* key, const QStringList& choices) const {
    QString choice = text(key);
    require(choices.contains(choice), key, "one of its known words");
    return choice;
}

qint64 Params::integer(const char* key, qint64 least, qint64 most) const {
    bool isWhole = false;
    // toLongLong() clears isWhole for text that is empty, fractional such as "1.5" or beyond 64
    // bits, so these are refused instead of passing as 0.
    const qint64 number = json::text(value(key)).toLongLong(&isWhole);
    require(isWhole && number >= least && number <= most, key, "a whole number within its range");
    return number;
}

bool Params::flag(const char* key) const {
    const auto flag = json::optionalFlag(value(key));
    require(flag.has_value(), key, "yes or no");
    return *flag;
}

QJsonArray Params::array(const char* key) const {
    require(value(key).isArray(), key, "an array");
    return value(key).toArray();
}

QJsonObject Params::object(const char* key) const {
    require(value(key).isObject(), key, "an object");
    return value(key).toObject();
}

QString Params::player() const { return textOr(kPlayerKey); }

}  // namespace tollundra::server
