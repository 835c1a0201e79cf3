// The desktop's mail composer: a draft in a file, handed to the mail program.
#pragma once

#include "platform/desktop/system_sheet.h"
#include "platform/device/mail.h"

namespace tollundra {

// The mail as an unsent MIME message.
QByteArray formatDraft(const Mail& mail);

class DraftMailer final : public MailComposer {
public:
    void compose(const Mail& mail) override;

private:
    Scoped<Group> sheet_;
};

}  // namespace tollundra
