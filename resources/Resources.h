#pragma once
// The program's own resources by the numbers the game gives them: wave resources 101..114, the
// table's bitmap 100 and the suit icons 100..103 (100 + suit). All are Qt resources, so a QFile,
// QPixmap or QIcon opens these paths directly.

#include <QByteArray>
#include <QString>

inline constexpr int kFirstWave = 101;
inline constexpr int kLastWave = 114;
inline constexpr int kFirstSuitIcon = 100; // Clubs; + 1 Diamonds, + 2 Hearts, + 3 Spades

inline constexpr char kTableBitmapPath[] = ":/pictures/table100.bmp";
inline constexpr char kSadIconPath[] = ":/icons/sad.ico";
inline constexpr char kMessageIconPath[] = ":/icons/message.ico";
inline constexpr char kPayPotPicturePath[] = ":/pictures/paypot.png";
inline constexpr char kWantMorePicturePath[] = ":/pictures/wantmore.png";
inline constexpr char kHelpPotPicturePath[] = ":/pictures/helppot.png";
inline constexpr char kAppIconPath[] = ":/icons/sevens-64.png";

// The information dialogs' pictures. The background is a seamless tile, painted as a brush.
inline constexpr char kDialogBackgroundPath[] = ":/pictures/dialog101.png";
inline constexpr char kThinkerPicturePath[] = ":/pictures/thinker.png";
inline constexpr char kCopyScorePicturePath[] = ":/pictures/copyscore.png";
inline constexpr char kWantMorePicture1Path[] = ":/pictures/wantmore1.png";
inline constexpr char kWantMorePicture2Path[] = ":/pictures/wantmore2.png";
inline constexpr char kVisitWebPicturePath[] = ":/pictures/visitweb.png";

// ":/waves/<n>.wav" for 101..114; empty for any other number.
QString WaveResourcePath(int nWave);

// The whole wave file of resource `nWave`, as a wave player wants it in memory; empty for a
// number that is not one of ours.
QByteArray LoadWaveResource(int nWave);

// ":/icons/suit<n>.ico" for 100..103; empty for any other number. With fourColours, the icons of
// the four-colour deck: Clubs green and Diamonds blue (":/icons/suit<n>-four.ico"); Hearts and
// Spades keep their colours and their icons.
QString SuitIconResourcePath(int nIcon, bool fourColours = false);
