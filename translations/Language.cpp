#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace {

// Where the build puts the translations inside the program.
constexpr char kFolder[] = ":/i18n";

std::unique_ptr<QTranslator> gOwnTexts;
std::unique_ptr<QTranslator> gQtTexts;
QString gInUse;

// "de_AT.UTF-8@euro" -> "de_AT".
QString BareLocale(QString name)
{
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsEnglishOrPlain(const QString& bare)
{
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX") || bare == QLatin1String("en") ||
           bare.startsWith(QLatin1String("en_"));
}

std::unique_ptr<QTranslator> Load(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

const std::vector<Language>& Languages()
{
    static const std::vector<Language> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return languages;
}

QString CarriedLanguage(const QString& localeName)
{
    const QString bare = BareLocale(localeName);
    const QString language = bare.section(QLatin1Char('_'), 0, 0);
    for (const Language& carried : Languages()) {
        if (carried.code == bare)
            return carried.code;
    }
    // Traditional Chinese is not Simplified: Taiwan and Hong Kong are not served by zh_CN.
    if (language == QLatin1String("zh"))
        return bare == QLatin1String("zh") || bare == QLatin1String("zh_SG") ? QStringLiteral("zh_CN") : QString();
    // The one translation of a language serves all its countries: Portuguese is Brazil's.
    for (const Language& carried : Languages()) {
        if (carried.code.section(QLatin1Char('_'), 0, 0) == language)
            return carried.code;
    }
    return {};
}

QString DesktopLanguage(const std::function<QString(const char*)>& environment)
{
    for (const QString& choice : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (IsEnglishOrPlain(BareLocale(choice)))
            return {};
        if (const QString code = CarriedLanguage(choice); !code.isEmpty())
            return code;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (!value.isEmpty())
            return CarriedLanguage(value);
    }
    return {};
}

QString LanguageForChoice(const QString& choice)
{
    if (!choice.isEmpty())
        return choice;
    return DesktopLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

void UseLanguage(const QString& code)
{
    if (gOwnTexts)
        QCoreApplication::removeTranslator(gOwnTexts.get());
    if (gQtTexts)
        QCoreApplication::removeTranslator(gQtTexts.get());
    gOwnTexts.reset();
    gQtTexts.reset();
    gInUse.clear();
    if (!code.isEmpty()) {
        // Qt's own are the system's (Debian's qt6-translations-l10n); without them the boxes'
        // buttons stay English and everything else is translated.
        gQtTexts = Load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        gOwnTexts = Load(QStringLiteral("sevens_") + code, QString::fromLatin1(kFolder));
        if (gOwnTexts)
            gInUse = code;
    }
}

QString LanguageInUse() { return gInUse; }
