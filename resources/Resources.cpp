/*
 * Turns the game's resource numbers into Qt resource paths, checking the range first, and reads
 * wave resources whole; any failure gives an empty result.
 */
#include "resources/Resources.h"

#include <QFile>

QString WaveResourcePath(int nWave)
{
    if (nWave < kFirstWave || nWave > kLastWave)
        return {};
    return QStringLiteral(":/waves/%1.wav").arg(nWave);
}

QByteArray LoadWaveResource(int nWave)
{
    const QString path = WaveResourcePath(nWave);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString SuitIconResourcePath(int nIcon, bool fourColours)
{
    if (nIcon < kFirstSuitIcon || nIcon > kFirstSuitIcon + 3)
        return {};
    // Only Clubs and Diamonds are recoloured: 101 gives ":/icons/suit101-four.ico", while 102
    // keeps ":/icons/suit102.ico".
    const bool recoloured = fourColours && nIcon <= kFirstSuitIcon + 1;
    return QStringLiteral(":/icons/suit%1%2.ico").arg(nIcon).arg(recoloured ? QStringLiteral("-four") : QString());
}
