// How long the texts of a report may be, in bytes.
#pragma once

namespace tollundra {

inline constexpr int kReportMessageBytes = 150;
inline constexpr int kReportAnswerBytes = 300;

}  // namespace tollundra
