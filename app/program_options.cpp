// The command line of the desktop program, read by QCommandLineParser.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "app/program_entry.h"
#include "platform/exception.h"

namespace kvx {
namespace {

// The program's options and one parse of them.
class TCommandLine {
public:
    TCommandLine() { parser_.addOptions({programFolder_, screenshot_, listActions_, search_, verseGuide_, help_}); }

    // False when an argument is an unknown option, lacks its value or is no option at all.
    bool Parse(const std::vector<std::string>& arguments) {
        QStringList line{QStringLiteral("karvelindorax")};
        for (const std::string& argument : arguments) line << QString::fromStdString(argument);
        return parser_.parse(line) && parser_.positionalArguments().isEmpty();
    }
    // An option given an empty value ("--screenshot=") has none.
    bool HasEmptyValue() const {
        return parser_.values(programFolder_).contains(QString()) || parser_.values(screenshot_).contains(QString()) ||
               parser_.values(listActions_).contains(QString()) || parser_.values(search_).contains(QString()) ||
               parser_.values(verseGuide_).contains(QString());
    }
    std::string ErrorText() const { return parser_.errorText().toStdString(); }

    // The last value given counts.
    std::string ProgramFolder() const { return parser_.value(programFolder_).toStdString(); }
    std::string Screenshot() const { return parser_.value(screenshot_).toStdString(); }
    std::string ListActions() const { return parser_.value(listActions_).toStdString(); }
    std::string Search() const { return parser_.value(search_).toStdString(); }
    std::string VerseGuide() const { return parser_.value(verseGuide_).toStdString(); }
    bool Help() const { return parser_.isSet(help_); }

    // The options that take the argument after them as their value when written
    // without "=".
    static bool TakesNextArgument(const std::string& argument) {
        return argument == "--program-folder" || argument == "--screenshot" || argument == "--list-actions" ||
               argument == "--search" || argument == "--verse-guide";
    }

private:
    QCommandLineParser parser_;
    const QCommandLineOption programFolder_{QStringLiteral("program-folder"), QString(), QStringLiteral("DIR")};
    const QCommandLineOption screenshot_{QStringLiteral("screenshot"), QString(), QStringLiteral("FILE.png")};
    const QCommandLineOption listActions_{QStringLiteral("list-actions"), QString(), QStringLiteral("FILE")};
    const QCommandLineOption search_{QStringLiteral("search"), QString(), QStringLiteral("QUERY")};
    const QCommandLineOption verseGuide_{QStringLiteral("verse-guide"), QString(), QStringLiteral("REF")};
    const QCommandLineOption help_{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
};

// The parser words its refusals in its own way and names options without their dashes;
// the program names the first argument in error as it was typed. So each argument is put
// to the parser on its own (an option together with the value after it) until one fails.
[[noreturn]] void RefuseFirstBadArgument(const std::vector<std::string>& arguments, const std::string& errorText) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (TCommandLine::TakesNextArgument(argument)) {
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                throw Exception(Format("%s needs a value.", argument.c_str()));
            ++i;
            continue;
        }
        // After "--" every argument is a file name, and the program takes none.
        if (argument == "--" && i + 1 < arguments.size())
            throw Exception(Format("Unknown option %s.", arguments[i + 1].c_str()));
        TCommandLine alone;
        if (!alone.Parse({argument})) throw Exception(Format("Unknown option %s.", argument.c_str()));
        if (alone.HasEmptyValue())
            throw Exception(Format("%s needs a value.", argument.substr(0, argument.find('=')).c_str()));
    }
    throw Exception(errorText);
}

}  // namespace

TProgramOptions ParseProgramOptions(const std::vector<std::string>& given) {
    // "--edit" takes two values, which the parser cannot: it is read here.
    TProgramOptions options;
    std::vector<std::string> arguments;
    for (size_t i = 0; i < given.size(); ++i) {
        if (given[i] != "--edit") {
            arguments.push_back(given[i]);
            continue;
        }
        if (i + 2 >= given.size() || given[i + 1].empty() || given[i + 2].empty())
            throw Exception("--edit needs a module and an entry.");
        options.EditModule = given[i + 1];
        options.EditKey = given[i + 2];
        i += 2;
    }
    TCommandLine line;
    if (!line.Parse(arguments) || line.HasEmptyValue()) RefuseFirstBadArgument(arguments, line.ErrorText());
    options.ProgramFolder = line.ProgramFolder();
    options.Screenshot = line.Screenshot();
    options.ListActions = line.ListActions();
    options.Search = line.Search();
    options.VerseGuide = line.VerseGuide();
    options.Help = line.Help();
    return options;
}

}  // namespace kvx
