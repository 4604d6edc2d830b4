#pragma once
// What every window of the game shares: layout numbers in twips turned into pixels, the placing of
// a window on the screen, the fonts that stand in for the ones the layout names, and colours
// written as 0x00BBGGRR numbers.

#include <cstdint>
#include <functional>
#include <string>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Plays a sound cue by its name ("USERWON", "HIGHSCORE"...). Windows get one from whoever shows
// them, so that the sound routine stays outside the window.
using CuePlayer = std::function<void(const std::string&)>;

// A rectangle given in twips, in whole pixels. Each of the four numbers is converted on its own,
// so controls that share a twips edge share a pixel edge.
QRect TwipsRect(int left, int top, int width, int height);

// Where a window of the given size goes on a screen of the given size: left = (screen width -
// window width) div 2, top = (screen height - window height) / topDivisor, rounded to the nearest
// pixel. Twips and pixels give the same place, the ratio being the same. A window larger than the
// screen gets a negative position.
QPoint DialogPlace(QSize screen, QSize window, double topDivisor);

// Centres the window across its screen and a little above the middle (top divisor 2.2). Call it
// once the window has its size.
void PlaceDialog(QWidget& window);

// The same, exactly in the middle of the screen (top divisor 2), for the windows that sit there.
void CentreDialog(QWidget& window);

// The layout's "MS Sans Serif" at the layout's point size: "Liberation Sans", else "DejaVu Sans".
QFont SansFont(double pointSize, bool bold = false);

// The layout's heavy, rounded display face ("Eras Demi ITC"): bold "DejaVu Sans", else bold
// "Liberation Sans".
QFont DisplayFont(double pointSize);

// A colour written as 0x00BBGGRR: red in the lowest byte. 0xFF0000 is pure blue.
QColor FromVbColor(std::uint32_t bbggrr);
