/*
 * Turns a table's text into pictures with their layers. Lines are joined into statements and split
 * into words; each statement then sets a color, stores a style or adds pictures. Styles stay plain
 * words until a picture uses them, so a style must come before such a picture, but not before
 * other styles that use it. The shared file goes through the same reader first, so the table can
 * use its colors and styles or replace them.
 */
#include "artwork/table.h"

#include <QFile>
#include <QRegularExpression>

namespace tollundra::artwork {
namespace {

struct Statement {
    QString place;
    QString text;
};

/// An indented line continues the one before it.
std::vector<Statement> statementsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Mistake(file.errorString()).at(path);
    std::vector<Statement> statements;
    // Counts skipped lines too, so that places match the lines of the file. Blank lines and
    // comments may stand inside a statement without ending it.
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;
        if (!line.front().isSpace() || statements.empty()) statements.push_back({path + ':' + QString::number(number)});
        statements.back().text += line;
    }
    return statements;
}

/// Quotes hold a word together, and stay on it.
QStringList wordsOf(const QString& text) {
    // Spaces and bars inside quotes do not split: glyph="a b"|box gives three words, glyph="a b",
    // the bar and box.
    static const QRegularExpression kWord(R"re((?:"[^"]*"|[^\s"|])+|\|)re");
    // The pattern would silently pass over a lone quote, so the quotes are counted first.
    if (text.count('"') % 2 != 0) throw Mistake("a quote is not closed");
    QStringList words;
    for (const auto& match : kWord.globalMatch(text)) words.append(match.captured());
    return words;
}

// Only an equals sign before the first quote counts, so a quoted "a=b" is a subject.
bool isOption(const QString& word) { return word.section('"', 0, 0).contains('='); }

QString unquoted(QString word) { return word.remove('"').replace("\\n", "\n"); }

/// The parts between the bars.
QList<QStringList> partsOf(const QStringList& words) {
    // There is at least one part, and nothing between two bars gives an empty one, which layersOf
    // rejects.
    QList<QStringList> parts(1);
    for (const QString& word : words) {
        if (word == "|") {
            parts.emplaceBack();
        } else {
            parts.back().append(word);
        }
    }
    return parts;
}

Layer layerOf(const QStringList& words) {
    Layer layer{words.front()};
    for (const QString& word : words.mid(1)) {
        if (isOption(word)) {
            // A later option replaces an earlier one with the same key; expanded() relies on this
            // when it puts a use's options last.
            layer.options[word.section('=', 0, 0)] = unquoted(word.section('=', 1));
        } else if (layer.subject.isEmpty()) {
            layer.subject = unquoted(word);
        } else {
            throw Mistake("unexpected " + word);
        }
    }
    return layer;
}

void applyFlag(Picture& picture, const QString& flag) {
    if (flag == "over") {
        picture.states.push_back(State::Over);
    } else if (flag == "pressed") {
        picture.states.push_back(State::Pressed);
    } else if (flag == "once") {
        picture.oneSize = true;
    } else if (QStringList{"slices=3", "slices=4", "slices=8", "slices=9"}.contains(flag)) {
        picture.slices = flag.back().digitValue();
    } else {
        throw Mistake("unknown flag " + flag);
    }
}

class Reader {
public:
    Reader(const QString& subject, const QDir& folder) : table_{subject, folder} {}

    void read(const QString& path) {
        for (const auto& [place, text] : statementsOf(path)) {
            try {
                take(place, text);
            } catch (const Mistake& mistake) {
                // Styles are expanded while a picture is taken, so a mistake inside one names the
                // picture's line, not the style's.
                throw mistake.at(place);
            }
        }
    }

    const Table& table() const { return table_; }

private:
    static constexpr int kDeepestStyle = 8;

    void take(const QString& place, const QString& text) {
        // Braces in the first word hold a list: key-{a,b} 40x30 | text $0 adds key-a with the text
        // a and key-b with the text b.
        static const QRegularExpression kChoices(R"(^[^\s{]*(\{([^}]*)\}))");
        const QStringList words = wordsOf(text);
        if (words.size() < 3) throw Mistake("expected: name WIDTHxHEIGHT | layer");
        if (words[0] == "color") {
            table_.colors[words[1]] = words[2];
        } else if (words[0] == "style") {
            styles_[words[1]] = words.mid(2);
        } else if (const auto choices = kChoices.match(text); choices.hasMatch()) {
            for (const QString& choice : choices.captured(2).remove(QRegularExpression("\\s")).split(','))
                addPicture(place, wordsOf(QString(text).replace(choices.captured(1), choice).replace("$0", choice)));
        } else {
            addPicture(place, words);
        }
    }

    void addPicture(const QString& place, const QStringList& words) {
        const QStringList head = partsOf(words).front();
        const QStringList sides = head.value(1).split('x');
        // A missing size gives a single empty side, so this also rejects a statement that begins
        // with a bar, before head[0] is read.
        if (sides.size() != 2) throw Mistake("expected a size such as 40x30 after the name");
        Picture picture{place, unquoted(head[0]), {toNumber(sides[0]), toNumber(sides[1])}};
        if (picture.size.isEmpty()) throw Mistake("the size is empty");
        for (const QString& flag : head.mid(2)) applyFlag(picture, flag);
        // Skips the bar after the head. Without a bar nothing is left, and layersOf reports a
        // missing layer.
        picture.layers = layersOf(words.mid(head.size() + 1), 0);
        table_.pictures.push_back(std::move(picture));
    }

    std::vector<Layer> layersOf(const QStringList& words, int depth) const {
        // Styles may use styles up to 8 deep; a circle goes past that and is stopped here.
        if (depth > kDeepestStyle) throw Mistake("a style uses itself");
        std::vector<Layer> layers;
        for (const QStringList& part : partsOf(words)) {
            if (part.isEmpty()) throw Mistake("a layer is missing");
            if (styles_.contains(part.front())) {
                std::ranges::move(layersOf(expanded(part), depth + 1), std::back_inserter(layers));
            } else {
                layers.push_back(layerOf(part));
            }
        }
        return layers;
    }

    /// Plain words fill $1, $2 ...; options go to the style's last layer, but `at` places them all.
    QStringList expanded(const QStringList& use) const {
        QStringList words = styles_[use.front()];
        QStringList options;
        int count = 0;
        for (const QString& word : use.mid(1)) {
            if (isOption(word)) {
                options.append(word);
                continue;
            }
            // If the style button is box fill=$1 | text $2, then button red "Play now" fills both
            // slots. The word keeps its quotes, so that wordsOf can split the joined text again.
            const QString slot = '$' + QString::number(++count);
            if (words.filter(slot).isEmpty()) throw Mistake("unexpected " + word);
            words.replaceInStrings(slot, word);
        }
        // Slots are filled from $1 up, so if the next number is still present, a word is missing.
        if (!words.filter('$' + QString::number(count + 1)).isEmpty()) throw Mistake(use.front() + " needs more words");
        for (const QString& option : std::as_const(options)) {
            // Each bar gets the option in front of it, which places all layers but the last; that
            // one gets it from the options joined at the end.
            if (option.startsWith("at=")) std::ranges::replace(words, QString("|"), option + " |");
        }
        return wordsOf((words + options).join(' '));
    }

    Table table_;
    QMap<QString, QStringList> styles_;
};

}  // namespace

double toNumber(const QString& text) {
    bool valid = false;
    const double value = text.toDouble(&valid);
    if (!valid) throw Mistake("not a number: " + text);
    return value;
}

double Layer::number(const QString& key, double fallback) const {
    // The fallback serves only a missing key; a value that is not a number throws.
    return options.contains(key) ? toNumber(options[key]) : fallback;
}

Table readTable(const QString& path) {
    const QFileInfo file(path);
    Reader reader(file.completeBaseName(), file.dir());
    reader.read(file.dir().filePath("shared/styles.txt"));
    reader.read(path);
    return reader.table();
}

}  // namespace tollundra::artwork
