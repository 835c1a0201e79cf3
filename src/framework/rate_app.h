// Asks the user to rate the app in the store: at the 20th visit to a list, and once more 60 visits after a refusal.
#pragma once

namespace tollundra::rateapp {

// Counts a visit. Every list calls it when it is built.
void checkHasRated();

}  // namespace tollundra::rateapp
