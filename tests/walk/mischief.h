// What the walk feeds the app: texts, pictures and replies, sound and unsound.
#pragma once

#include <QJsonValue>
#include <optional>

#include "walk/dice.h"

namespace tollundra::walk {

QString plausibleText(Dice& dice);
QString hostileText(Dice& dice);

// What the user picks from the photo library; empty when they cancel.
std::optional<QByteArray> pickedFile(Dice& dice);

// The same value, but for a few parts that are missing, doubled, of another type or out of all range.
QJsonValue garbled(Dice& dice, const QJsonValue& value);
// JSON, scrambled or not, is garbled and stays JSON. Anything else is replaced.
QByteArray garbledBody(Dice& dice, const QByteArray& body);

}  // namespace tollundra::walk
