#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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

CommandLineAnswer Printed(const QString& text, int status)
{
    CommandLineAnswer answer;
    answer.action = CommandLineAnswer::Action::Print;
    answer.text = text;
    answer.status = status;
    return answer;
}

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
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("Open this window's table to other players on PORT."),
                                  QStringLiteral("PORT"));
    const QCommandLineOption join(QStringLiteral("join"),
                                  QStringLiteral("Join the table another player hosts at ADDRESS:PORT."),
                                  QStringLiteral("ADDRESS:PORT"));
    const QCommandLineOption code(QStringLiteral("table-code"),
                                  QStringLiteral("The six-digit table code: the one to give when hosting, the one "
                                                 "to offer when joining."),
                                  QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(host);
    parser.addOption(join);
    parser.addOption(code);
    for (const QtOption& known : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = ProgramName(arguments);
    if (!parser.parse(arguments))
        return Printed(program + QStringLiteral(": ") + parser.errorText(), kUsageStatus);
    if (!parser.positionalArguments().isEmpty())
        return Printed(program + QStringLiteral(": unexpected argument '%1'").arg(parser.positionalArguments().first()),
                       kUsageStatus);
    if (parser.isSet(help)) {
        // The usage line names the program as it was called: the parser would take the name from
        // an application object, which --help has no need to make.
        const QString text = parser.helpText();
        const QString usage = QStringLiteral("Usage: %1 [options]").arg(program);
        return Printed(usage + text.mid(text.indexOf(QLatin1Char('\n'))), 0);
    }
    if (parser.isSet(version))
        return Printed(QStringLiteral("MOX BIL! Sevens " SEVENS_VERSION "\n"), 0);
    const auto mistake = [&](const QString& text) {
        return Printed(program + QStringLiteral(": ") + text, kUsageStatus);
    };
    CommandLineAnswer answer;
    const auto readPort = [](const QString& text) -> quint16 {
        bool ok = false;
        const uint port = text.toUInt(&ok);
        return ok && port >= 1 && port <= 65535 ? static_cast<quint16>(port) : 0;
    };
    if (parser.isSet(host) && parser.isSet(join))
        return mistake(QStringLiteral("--host and --join cannot go together"));
    if (parser.isSet(host)) {
        answer.hostPort = readPort(parser.value(host));
        if (answer.hostPort == 0)
            return mistake(QStringLiteral("--host needs a port from 1 to 65535, not '%1'").arg(parser.value(host)));
    }
    if (parser.isSet(join)) {
        // The port follows the last colon; an IPv6 address is written in brackets: [::1]:47777.
        const QString value = parser.value(join);
        const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
        QString address = colon > 0 ? value.left(colon) : QString();
        if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
            address = address.mid(1, address.size() - 2);
        answer.joinPort = colon > 0 ? readPort(value.mid(colon + 1)) : 0;
        answer.joinHost = address;
        if (address.isEmpty() || answer.joinPort == 0)
            return mistake(QStringLiteral("--join needs ADDRESS:PORT, not '%1'").arg(value));
    }
    if (parser.isSet(code)) {
        const QString value = parser.value(code);
        static const QRegularExpression kSixDigits(QStringLiteral("^[0-9]{6}$"));
        if (!kSixDigits.match(value).hasMatch())
            return mistake(QStringLiteral("--table-code needs six digits, not '%1'").arg(value));
        answer.tableCode = value.toStdString();
    } else if (parser.isSet(join)) {
        return mistake(QStringLiteral("--join needs --table-code"));
    }
    return answer;
}
