// The room that list screens leave above and below their rows.
#pragma once

namespace tollundra {

struct ListPadding {
    double toppadding = 0;     // For the sort and search bar.
    double bottompadding = 0;  // For the free edition's banner, whether or not one is showing.
};

namespace creator {

ListPadding getPadding();

}  // namespace creator
}  // namespace tollundra
