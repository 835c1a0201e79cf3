/*
 * Runs one of three commands on artwork tables, and turns any Mistake, a wrong command line
 * included, into a message on the error stream and a failing exit code.
 */
#include <QGuiApplication>
#include <iostream>

#include "artwork/contact_sheet.h"
#include "artwork/files.h"

namespace {

using namespace tollundra::artwork;

constexpr auto kUsage =
    R"(usage: tollundra-artwork render FOLDER RECORD TABLE  write the table's files, and list them in RECORD
       tollundra-artwork sheet FOLDER TABLE...        draw contact sheets
       tollundra-artwork check TABLE...               look for names that are used twice)";

std::vector<Table> readTables(const QStringList& paths) {
    std::vector<Table> tables;
    for (const QString& path : paths) tables.push_back(readTable(path));
    return tables;
}

// Element 0 is the program's own name, so a complete render has five arguments. Without a command,
// value(1) gives an empty string and the usage is thrown.
void run(const QStringList& arguments) {
    const QString command = arguments.value(1);
    if (command == "check") {
        checkNames(readTables(arguments.mid(2)));
    } else if (command == "render" && arguments.size() == 5) {
        renderTable(readTable(arguments[4]), arguments[2], arguments[3]);
    } else if (command == "sheet" && arguments.size() > 3) {
        // All the tables are read before the first sheet is drawn, so a mistake in the last one
        // stops the command early.
        for (const Table& table : readTables(arguments.mid(3))) saveContactSheets(table, arguments[2]);
    } else {
        throw Mistake(kUsage);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need an application object, but a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        run(QGuiApplication::arguments());
    } catch (const Mistake& mistake) {
        std::cerr << mistake.what() << '\n';
        return EXIT_FAILURE;
    }
}
