#include "platform/desktop/draft_mailer.h"

#include <QMimeDatabase>
#include <QTextDocumentFragment>

#include "platform/device/opener.h"
#include "platform/device/pasteboard.h"
#include "platform/device/services.h"

namespace tollundra {
namespace {

constexpr char kBoundary[] = "=_tollundra_part";  // No base64 text can hold it.
constexpr qsizetype kLineLength = 76;
constexpr qsizetype kCharactersPerWord = 11;  // However wide they are, the encoded word stays within a line.

// Encoded words carry any text, and nothing in them can end the header.
QByteArray encodeHeader(const QString& text) {
    const std::u32string characters = text.simplified().toStdU32String();
    QByteArrayList words;
    for (size_t start = 0; start < characters.size(); start += kCharactersPerWord) {
        const QString word = QString::fromStdU32String(characters.substr(start, kCharactersPerWord));
        words << "=?UTF-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray formatPart(const QByteArray& headers, const QByteArray& content) {
    QByteArray part = QByteArray("--") + kBoundary + "\r\n" + headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += kLineLength) {
        part += encoded.mid(start, kLineLength) + "\r\n";
    }
    return part;
}

QByteArray formatAttachment(const File& file) {
    const auto content = file.read();
    if (!content) return {};
    const QByteArray type = QMimeDatabase().mimeTypeForData(*content).name().toUtf8();
    const QByteArray name = QUrl::toPercentEncoding(file.name());
    return formatPart("Content-Type: " + type + "\r\nContent-Disposition: attachment; filename=\"" + name + '"',
                      *content);
}

}  // namespace

QByteArray formatDraft(const Mail& mail) {
    QByteArray draft = "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    draft += "To: " + mail.to.join(", ").simplified().toUtf8() + "\r\n";
    draft += "Subject: " + encodeHeader(mail.subject) + "\r\n";
    draft += QByteArray("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
    draft += formatPart("Content-Type: text/html; charset=UTF-8", mail.htmlBody.toUtf8());
    for (const File& file : mail.attachments) draft += formatAttachment(file);
    return draft + "--" + kBoundary + "--\r\n";
}

void DraftMailer::compose(const Mail& mail) {
    const File draft = File::temporary("draft.eml");
    if (draft.write(formatDraft(mail)) && services().opener().open(QUrl::fromLocalFile(draft.path()).toString()))
        return;

    std::vector<SheetRow> rows;
    const auto offerCopy = [&rows](const QString& label, const QString& text) {
        if (!text.isEmpty()) rows.push_back({.label = label, .action = [text] { pasteboard().copy(text); }});
    };
    offerCopy("Copy " + mail.to.join(", "), mail.to.join(", "));
    offerCopy("Copy the subject", mail.subject.simplified());
    offerCopy("Copy the message", QTextDocumentFragment::fromHtml(mail.htmlBody).toPlainText());
    sheet_ = showSystemSheet({.title = "No mail program",
                              .note = "The draft could not be opened. You can paste it wherever you write your mail.",
                              .rows = std::move(rows)});
}

}  // namespace tollundra
