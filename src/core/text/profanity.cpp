/*
 * Decides whether a text seed is offensive, and if so replaces it with a 32-bit hash in decimal.
 * checkWord() asks isOffensive(), which searches both word lists, and calls convert() only on a
 * hit.
 */
#include "core/text/profanity.h"

#include <algorithm>

namespace tollundra::profanity {
namespace {

// Entries match anywhere, also inside longer words. Their spaces count.
constexpr const char* kMildWords[] = {
    "eat my",  "suck", "balls", "butt",   "tit",   "crap",  "poo",   "ass",   "cock",       "weener", "piss",
    "pissing", "pee",  "mama",  "mother", "fart",  "snot",  "naked", "idiot", "anus",       "shlong", "sex",
    "laid",    "jerk", "moron", "hole",   "crack", "sniff", "snuff", "drink", "cigarettes", "alcohol"};

// One of these is enough. Write entries in lower case, since they are compared with lowered text.
constexpr const char* kStrongWords[] = {
    "gay",      "nigga",   "nigger",     "n1gg3r",  "n1gger",   "nigg3r",  "negro",    "n3gro",    "fuck",   "f u c k",
    " fuk",     "fck",     " fkin",      "fking",   "retard",   " cock",   "erection", " tits",    "tits ",  "whore",
    "bitch",    "b!tch",   "b1tch",      "dick",    "d1ck",     "d!ck",    "shit",     "nipple",   "cunt",   "pussy",
    "faggot",   "fagget",  "vagina",     "asshole", "butthole", " slut",   "slut ",    "boobs",    " anus",  "rectum",
    "penis",    "pen!s",   "pen1s",      "p3n1s",   "p3nis",    "boobies", "breast",   "testicle", "vag1na", "wank",
    "jerk off", "jerkoff", "masturbate", "heroine", "meth",     "sperm",   "skeet",    "screw",    "porn"};

bool isOffensive(const QString& text) {
    const QByteArray lowered = text.toUtf8().toLower();
    const auto occurs = [&](const char* word) { return lowered.contains(word); };
    // Counts entries, not occurrences: "butt butt" is one mild word, but "pissing" also holds
    // "piss" and makes two.
    return std::ranges::count_if(kMildWords, occurs) >= 2 || std::ranges::any_of(kStrongWords, occurs);
}

}  // namespace

QString checkWord(const QString& text) { return isOffensive(text) ? convert(text) : text; }

QString convert(const QString& text) {
    quint32 hash = 0;
    // Unsigned, so that overflow wraps around. "ab" gives 97 * 31 + 98 = 3105, and results from
    // 2^31 up turn negative in the cast below.
    for (const char byte : text.toUtf8()) hash = hash * 31 + static_cast<quint8>(byte);
    return QString::number(static_cast<qint32>(hash));
}

}  // namespace tollundra::profanity
