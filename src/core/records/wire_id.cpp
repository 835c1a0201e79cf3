/*
 * Keeps an id as the JSON value it came as, and leaves the empty text for other types.
 */
#include "core/records/wire_id.h"

#include "protocol/json.h"

namespace tollundra {

WireId::WireId(const QJsonValue& value) {
    if (value.isDouble() || value.isString()) value_ = value;
}

QString WireId::text() const { return json::text(value_); }

}  // namespace tollundra
