/*
 * Gives lists a fixed room above, and below either none or the banner's height plus one.
 */
#include "framework/list_padding.h"

#include "core/globals.h"
#include "core/navigation.h"
#include "platform/device/build_settings.h"

namespace tollundra {

ListPadding creator::getPadding() {
    return {.toppadding = kTopPadding, .bottompadding = buildSettings().isPaidApp ? 0 : globals().bannerHeight + 1};
}

}  // namespace tollundra
