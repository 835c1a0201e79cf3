// The questions and answers that come with the app, in assets/help.json.
#pragma once

#include <QString>
#include <vector>

namespace tollundra::media {

struct HelpTopic {
    QString rowid;
    QString question;
    QString answer;  // Paragraphs are separated by an empty line.
};

struct HelpSection {
    QString heading;
    std::vector<HelpTopic> topics;
};

std::vector<HelpSection> readHelp();

// Empty for an id that no topic has.
QString answerTo(const QString& rowid);

}  // namespace tollundra::media
