/*
 * Fills the site root into host files by walking their JSON recursively.
 */
#include "server/dispatch/subject.h"

namespace tollundra::server {
namespace {

QJsonValue withSite(const QJsonValue& value, const QString& site) {
    // Takes the container by value, so the changes go to a copy. Only member values are replaced,
    // not an object's keys.
    const auto replaceWithin = [&](auto container) {
        for (QJsonValueRef member : container) member = withSite(member, site);
        return container;
    };
    if (value.isObject()) return replaceWithin(value.toObject());
    if (value.isArray()) return replaceWithin(value.toArray());
    return value.isString() ? value.toString().replace("<site>", site) : value;
}

}  // namespace

QJsonValue Serving::hostFile(const QString& name) const { return withSite(content.file(name), site); }

}  // namespace tollundra::server
