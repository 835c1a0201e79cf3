// An id that the app hands back to the server in the JSON type of the record that holds it: a number stays a number and
// a text a text, for a server may tell "132" from 132.
#pragma once

#include <QJsonValue>

namespace tollundra {

class WireId {
public:
    WireId() = default;
    // A number or a text; anything else is no id, which goes as the empty text.
    explicit WireId(const QJsonValue& value);

    const QJsonValue& json() const { return value_; }
    // For comparing with keys that are always text, and for names.
    QString text() const;

    bool operator==(const WireId&) const = default;

private:
    QJsonValue value_{QString()};
};

}  // namespace tollundra
