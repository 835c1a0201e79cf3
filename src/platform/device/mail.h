// The mail composer. It reports nothing back.
#pragma once

#include <QStringList>

#include "platform/files.h"

namespace tollundra {

struct Mail {
    QStringList to;
    QString subject;                // Line breaks are stripped.
    QString htmlBody;               // Outside text enters it through QString::toHtmlEscaped.
    std::vector<File> attachments;  // Missing files are left out.
};

class MailComposer {
public:
    virtual ~MailComposer() = default;

    virtual void compose(const Mail& mail) = 0;
};

MailComposer& mailComposer();

}  // namespace tollundra
