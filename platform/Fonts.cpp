/*
 * Builds each layout font as a QFont with two family names in order of preference and a sans-serif
 * style hint, so Qt falls back to the second family, then to any sans face.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace {

QFont FontOf(const QString& first, const QString& second, double pointSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{first, second});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont SansFont(double pointSize, bool bold)
{
    return FontOf(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), pointSize, bold);
}

QFont SerifFont(double pointSize, bool bold)
{
    return FontOf(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), pointSize, bold);
}

QFont DisplayFont(double pointSize)
{
    return FontOf(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), pointSize, true);
}
