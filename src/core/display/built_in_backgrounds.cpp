/*
 * Names a background's file: 3 gives "bg3.jpg", while kRandomBackground or 16 draws a new number
 * at each call.
 */
#include "core/display/built_in_backgrounds.h"

#include "core/globals.h"
#include "platform/random.h"

namespace tollundra {

File builtInBackground(int number) {
    if (number < 1 || number > kBackgroundsAmount) number = randomBetween(1, kBackgroundsAmount);
    return File::asset(QString("bg%1.jpg").arg(number));
}

}  // namespace tollundra
