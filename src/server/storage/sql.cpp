/*
 * Reads a column by name; a name missing from the row throws instead of passing for NULL.
 */
#include "server/storage/sql.h"

#include <stdexcept>

namespace tollundra::server {

QJsonValue Row::operator[](const char* column) const {
    QJsonValue value = columns_.value(QLatin1StringView(column));
    if (value.isUndefined()) throw std::logic_error(std::string("the query has no column ") + column);
    return value;
}

}  // namespace tollundra::server
