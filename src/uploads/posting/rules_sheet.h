// The upload guidelines, on a sheet over the whole screen.
#pragma once

#include "framework/modal_panel.h"

namespace tollundra::uploads {

class RulesSheet : public ModalPanel {
public:
    RulesSheet();
};

}  // namespace tollundra::uploads
