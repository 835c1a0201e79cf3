// The action postUpload: its keys, which do not tell what they hold, and the limits of an upload's texts.
#pragma once

namespace tollundra::upload_form {

inline constexpr char kUser[] = "92109x8";
inline constexpr char kNickname[] = "sa9x8ks";
inline constexpr char kCategory[] = "mnt389s";
inline constexpr char kPlatform[] = "ovixcm3";
inline constexpr char kVersion[] = "vxis8a3";
inline constexpr char kTitle[] = "sad7nxj";
inline constexpr char kDescription[] = "498bmde";
inline constexpr char kWorldType[] = "391s928";
inline constexpr char kPort[] = "c9ak2md";
inline constexpr char kPictureCount[] = "u15h2nc";

inline constexpr int kMostTitleBytes = 52;
inline constexpr int kMostDescriptionBytes = 4500;

}  // namespace tollundra::upload_form
