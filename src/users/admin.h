// The administrator's player id. It earns a label beside the name, and no rights.
#pragma once

namespace tollundra::users {

inline constexpr char kAdminUdid[] = "1234567890";

}  // namespace tollundra::users
