// Which language the program speaks: the desktop's variables as gettext reads them, the carried
// translation that fits a locale, and the player's own choice; and the messages' parts put into
// their translated forms.

#include "engine/UiText.h"
#include "translations/Language.h"
#include "translations/ShownText.h"

#include <QCoreApplication>
#include <QMap>

#include <gtest/gtest.h>

namespace {

struct DesktopCase {
    const char* name;
    QMap<QString, QString> variables;
    const char* expected;
};

class DesktopLanguageTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguageTest, FollowsTheVariablesInGettextsOrder)
{
    const DesktopCase& c = GetParam();
    const QString found = DesktopLanguage([&](const char* name) { return c.variables.value(QString::fromLatin1(name)); });
    EXPECT_EQ(found.toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguageTest,
    testing::Values(
        DesktopCase{"nothing_set", {}, ""},
        DesktopCase{"lang_only", {{"LANG", "de_DE.UTF-8"}}, "de"},
        DesktopCase{"lc_all_over_lang", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        DesktopCase{"lc_messages_over_lang", {{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "it"},
        DesktopCase{"language_list_first", {{"LANGUAGE", "sv:nl:de"}, {"LANG", "de_DE.UTF-8"}}, "nl"},
        DesktopCase{"language_english_wins", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}}, ""},
        DesktopCase{"language_unknown_falls_to_locale", {{"LANGUAGE", "sv"}, {"LANG", "es_MX.UTF-8"}}, "es"},
        DesktopCase{"first_set_locale_decides", {{"LC_ALL", "sv_SE"}, {"LANG", "de_DE"}}, ""},
        DesktopCase{"plain_c", {{"LANG", "C.UTF-8"}}, ""},
        DesktopCase{"portuguese_of_portugal", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        DesktopCase{"brazil_with_modifier", {{"LANG", "pt_BR.UTF-8@latin"}}, "pt_BR"},
        DesktopCase{"japanese", {{"LANG", "ja_JP.UTF-8"}}, "ja"},
        DesktopCase{"simplified_chinese", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        DesktopCase{"traditional_chinese_is_not_simplified", {{"LANG", "zh_TW.UTF-8"}}, ""},
        DesktopCase{"austrian_german", {{"LANG", "de_AT"}}, "de"}),
    [](const testing::TestParamInfo<DesktopCase>& param) { return std::string(param.param.name); });

TEST(UiTextTest, PartsGoInOnceAndInTheirPlaces)
{
    EXPECT_EQ(FillParts("%2 before %1", {"one", "two"}), "two before one");
    // A part holding a placeholder is data: it is not filled again.
    EXPECT_EQ(FillParts("Cannot copy %1 to %2.", {"a%2b", "c"}), "Cannot copy a%2b to c.");
    // A '%' that names no part stays, as in "50%" or a form with fewer parts than it names.
    EXPECT_EQ(FillParts("%1: wins 50% %3", {"Ace"}), "Ace: wins 50% %3");
    EXPECT_EQ(UiText("Scope", "%1 not found!\r\nLoading", {"x.ini"}).English(), "x.ini not found!\r\nLoading");
    EXPECT_EQ(UiText(std::string("plain data %1")).English(), "plain data %1");
}

class SpokenLanguageTest : public testing::Test {
protected:
    void TearDown() override { UseLanguage(QString()); }
};

TEST_F(SpokenLanguageTest, EveryCarriedTranslationLoadsAndEnglishNeedsNone)
{
    for (const Language& language : Languages()) {
        UseLanguage(language.code);
        EXPECT_EQ(LanguageInUse(), language.code) << language.code.toStdString();
    }
    UseLanguage(QStringLiteral("en"));
    EXPECT_EQ(LanguageInUse(), QString());
    EXPECT_EQ(CardNameText(34).toStdString(), "Nine of Hearts");
    EXPECT_EQ(SkillLevelName("Hard").toStdString(), "Hard");
    // What is not the program's own is shown as stored.
    EXPECT_EQ(SkillLevelName("Grandmaster").toStdString(), "Grandmaster");
    EXPECT_EQ(CardNameText(std::string("Queen of Swords")).toStdString(), "Queen of Swords");
}

TEST_F(SpokenLanguageTest, TranslatedFormsKeepTheirDataParts)
{
    UseLanguage(QStringLiteral("de"));
    const QString shown =
        ShownText(UiText("Startup", QT_TRANSLATE_NOOP("Startup", "%1 not found!\r\nLoading SEVENS using defaults."),
                         {"/home/ann/sevens.ini"}));
    EXPECT_TRUE(shown.contains(QStringLiteral("/home/ann/sevens.ini"))) << shown.toStdString();
    EXPECT_NE(shown.toStdString(), "/home/ann/sevens.ini not found!\r\nLoading SEVENS using defaults.");
    // Plain data is never looked up.
    EXPECT_EQ(ShownText(UiText(std::string("Ace"))).toStdString(), "Ace");
    EXPECT_NE(CardNameText(34).toStdString(), "Nine of Hearts");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
