#pragma once
// What every window of the game shares: the placing of a window on the screen, its labels and
// background, and its opening sound. The twips, fonts and colours they build on are the
// platform's, shared with the table.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>
#include <string>

#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/VbColour.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QLabel;
class QString;
class QTimer;
class QWidget;

// Plays a sound cue by its name ("USERWON", "HIGHSCORE"...). Windows get one from whoever shows
// them, so that the sound routine stays outside the window.
using CuePlayer = std::function<void(const std::string&)>;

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

enum class DialogPlacement {
    AboveMiddle, // PlaceDialog
    Centre,      // CentreDialog
};

// The start of every fixed-size modal window of the game: its caption, the layout's font at
// pointSize, the client size given in twips, and its place on the screen.
void SetUpModalDialog(QDialog& window, const QString& caption, double pointSize, int clientWidth,
                      int clientHeight, DialogPlacement placement = DialogPlacement::AboveMiddle);

// A label of the layout: named, placed, its text aligned as given and centred upright.
QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& geometry, Qt::Alignment alignment);

// The colours the layouts name, as 0x00BBGGRR.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kDarkBlue = 0xC00000;
inline constexpr std::uint32_t kPurple = 0x800080;
inline constexpr std::uint32_t kNavy = 0x800000;

// One line of a layout's table of labels: its text (English, marked with QT_TRANSLATE_NOOP in
// the scope the table is added with), its place in twips and its colour.
struct LabelDesign {
    const char* text;
    int left, top, width, height;
    std::uint32_t colour = kBlack;
};

// Adds the table's labels, named name0, name1, ... in the table's order, in the given font and
// alignment, their texts in the player's language; returns them in that order.
std::vector<QLabel*> AddLabels(QWidget& parent, const QString& name, const char* scope,
                               std::span<const LabelDesign> designs, const QFont& font, Qt::Alignment alignment);

// Sets the colour the widget writes its text in.
void SetTextColour(QWidget& widget, const QColor& colour);

// A sound a window plays once, half a second after it first shows, through the window's own
// timer (tmrScore, tmrHighScore). A re-show of the same window, or a late second tick, plays
// nothing.
class OpeningCue {
public:
    static constexpr int kDelayMs = 500;

    // cue gives the sound's name when the timer fires, so it may depend on what the window
    // learned after it was built.
    OpeningCue(QTimer& timer, CuePlayer playCue, std::function<std::string()> cue);

    // From the window's showEvent: starts the timer on the first showing only.
    void WindowShown();

private:
    void Tick();

    QTimer& mTimer;
    CuePlayer mPlayCue;
    std::function<std::string()> mCue;
    bool mbTicked = false;
};

// The information windows' background: picture 101, tiled under everything the window holds.
void SetDialogBackground(QWidget& window);

// A label showing the maker's web page address as a link; a click on it runs open.
QLabel* AddWebPageLabel(QWidget& parent, const QString& name, const QRect& geometry, std::function<void()> open);

// Asks the desktop to show the maker's web page in the player's browser. A page that cannot be
// opened is not reported.
void OpenWebPage();
