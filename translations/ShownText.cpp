#include "translations/ShownText.h"

#include <QCoreApplication>

#include "engine/CardNames.h"
#include "engine/SkillLevel.h"

QString ShownText(const UiText& text)
{
    const std::string form =
        text.scope ? QCoreApplication::translate(text.scope, text.form.c_str()).toStdString() : text.form;
    return QString::fromStdString(FillParts(form, text.parts));
}

QString CardNameText(CardIndex card)
{
    if (!IsCard(card))
        return {};
    //: A card's name: %1 is its rank ("Seven"), %2 its suit ("Hearts").
    return QCoreApplication::translate("Cards", "%1 of %2")
        .arg(QCoreApplication::translate("Cards", RankName(card)),
             QCoreApplication::translate("Cards", SuitName(card)));
}

QString CardNameText(const std::string& englishName)
{
    for (CardIndex card = 0; card < kCardCount; ++card) {
        if (GetCardName(card) == englishName)
            return CardNameText(card);
    }
    return QString::fromStdString(englishName);
}

QString SkillLevelName(std::string_view storedLevel)
{
    if (!IsSkillLevelText(storedLevel))
        return QString::fromUtf8(storedLevel.data(), static_cast<qsizetype>(storedLevel.size()));
    return QCoreApplication::translate("SkillLevel", std::string(storedLevel).c_str());
}
