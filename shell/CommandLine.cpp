#include "shell/CommandLine.h"

#include <QCommandLineParser>

#include <array>

namespace {

// Qt's standard options, which QApplication takes from the command line once it is made. They
// are known here only so that they are not taken for mistakes; the help names a few of them.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},          QtOption{"qwindowgeometry", true},    QtOption{"geometry", true},
    QtOption{"qwindowtitle", true},    QtOption{"title", true},              QtOption{"qwindowicon", true},
    QtOption{"icon", true},            QtOption{"session", true},            QtOption{"display", true},
    QtOption{"name", true},            QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},   QtOption{"reverse", false},           QtOption{"widgetcount", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},            QtOption{"sync", false},
    QtOption{"testability", false},
};

QString ProgramName(const QStringList& arguments)
{
    return arguments.isEmpty() ? QStringLiteral("sevens") : arguments.first().section(QLatin1Char('/'), -1);
}

} // namespace

CommandLineAnswer ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "MOX BIL! Sevens: the card game of Sevens against three computer opponents.\n"
        "The standard options of Qt programs (-platform, -style, -reverse, ...) are accepted as well."));
    // Qt's options are single words after one dash; -h and -v still work as the short forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print these options and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the program's name and version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& known : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = ProgramName(arguments);
    if (!parser.parse(arguments))
        return {CommandLineAnswer::Action::Print, program + QStringLiteral(": ") + parser.errorText(), kUsageStatus};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineAnswer::Action::Print,
                program + QStringLiteral(": unexpected argument '%1'").arg(parser.positionalArguments().first()),
                kUsageStatus};
    if (parser.isSet(help)) {
        // The usage line names the program as it was called: the parser would take the name from
        // an application object, which --help has no need to make.
        const QString text = parser.helpText();
        const QString usage = QStringLiteral("Usage: %1 [options]").arg(program);
        return {CommandLineAnswer::Action::Print, usage + text.mid(text.indexOf(QLatin1Char('\n'))), 0};
    }
    if (parser.isSet(version))
        return {CommandLineAnswer::Action::Print, QStringLiteral("MOX BIL! Sevens " SEVENS_VERSION "\n"), 0};
    return {};
}
