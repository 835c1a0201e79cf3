// What app and server agree on about private conversations.
#pragma once

namespace tollundra {

// Stands for a conversation's id until its first message has started it.
inline constexpr char kNoConversation[] = "No session";

inline constexpr int kMostMessageBytes = 400;
// In local time.
inline constexpr char kMessageDateFormat[] = "yyyy-MM-dd HH:mm:ss";

}  // namespace tollundra
