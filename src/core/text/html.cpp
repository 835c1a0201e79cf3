/*
 * Escapes text on its way into HTML, and turns a fixed set of entities back into characters.
 * html_decode() copies the text piece by piece, from one "&" to the next ";", and asks
 * characterNamed() about what lies between. A name it does not know is copied as it stood.
 */
#include "core/text/html.h"

#include <algorithm>
#include <optional>

namespace tollundra {
namespace {

struct Entity {
    const char* name;
    char16_t character;
};

// Names stand without "&" and ";". Case counts: "eacute" and "Eacute" are different letters.
constexpr Entity kEntities[] = {{"nbsp", u' '},   {"amp", u'&'},    {"mdash", u'—'},  {"ndash", u'–'}, {"agrave", u'à'},
                                {"acirc", u'â'},  {"eacute", u'é'}, {"egrave", u'è'}, {"ecirc", u'ê'}, {"euml", u'ë'},
                                {"icirc", u'î'},  {"iuml", u'ï'},   {"ocirc", u'ô'},  {"ouml", u'ö'},  {"ugrave", u'ù'},
                                {"ucirc", u'û'},  {"yuml", u'ÿ'},   {"Agrave", u'À'}, {"Acirc", u'Â'}, {"Eacute", u'É'},
                                {"Egrave", u'È'}, {"Ecirc", u'Ê'},  {"Euml", u'Ë'},   {"Icirc", u'Î'}, {"Iuml", u'Ï'},
                                {"Ocirc", u'Ô'},  {"Ouml", u'Ö'},   {"Ugrave", u'Ù'}, {"Ucirc", u'Û'}, {"ccedil", u'ç'},
                                {"Ccedil", u'Ç'}, {"Yuml", u'Ÿ'},   {"laquo", u'«'},  {"raquo", u'»'}, {"copy", u'©'},
                                {"reg", u'®'},    {"aelig", u'æ'},  {"AElig", u'Æ'},  {"OElig", u'Œ'}, {"oelig", u'œ'}};

std::optional<QChar> characterNamed(QString name) {
    name.remove('#');
    const auto* entity = std::ranges::find_if(kEntities, [&](const Entity& known) { return name == known.name; });
    if (entity != std::end(kEntities)) return entity->character;

    bool isNumber = false;
    // Read as decimal, so "#233" gives é, while "#xE9" and "#8212" are left alone.
    const ushort code = name.toUShort(&isNumber);
    if (isNumber && code <= 255) return QChar(code);
    return std::nullopt;
}

}  // namespace

// toHtmlEscaped() leaves the single quote as it is. It is replaced afterwards, or the "&" of its
// own entity would be escaped too.
QString htmlEscape(const QString& text) { return text.toHtmlEscaped().replace('\'', "&#39;"); }

QString creator::html_decode(const QString& text) {
    QString decoded;
    qsizetype done = 0;
    while (true) {
        const qsizetype start = text.indexOf('&', done);
        const qsizetype end = start < 0 ? -1 : text.indexOf(';', start);
        if (end < 0) return decoded + text.sliced(done);

        const auto character = characterNamed(text.sliced(start + 1, end - start - 1));
        decoded += character ? text.sliced(done, start - done) + *character : text.sliced(done, end + 1 - done);
        // Continues behind the ";", so a decoded "&" is not read again: "&amp;eacute;" becomes
        // "&eacute;".
        done = end + 1;
    }
}

}  // namespace tollundra
