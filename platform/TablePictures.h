#pragma once
// The table's pictures, drawn at any size: the felt under the cards, the seat panels' suit and
// sad-face icons, the two buttons' pictures and the help panel's pot (with the hint's sign, which
// shares the sad face's disc). resources/picgen draws them at the design size into the program's
// resource files; the table draws them again at the screen's own resolution when it is larger,
// rather than stretching those files. `scale` is device pixels to a design pixel; the images
// carry no device pixel ratio of their own.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

// The felt filling `size` device pixels: the design's 641 x 446 picture (a light in the middle, the
// four recesses of the played cards) lies at `origin` at `scale`, and the cloth goes on beyond it.
// The grain is one device pixel fine. FeltPicture({641, 446}, {}, 1) is the table's resource.
QImage FeltPicture(QSize size, QPointF origin, double scale);

// A suit (0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades) filling a square icon of `size` pixels; with
// four colours Clubs are green and Diamonds blue.
QImage SuitIconPicture(int suit, int size, bool fourColours = false);

// The sad face and the hint's sign on their yellow discs, `size` (16 or 32) design pixels square.
QImage SadFacePicture(int size, double scale = 1.0);
QImage HintSignPicture(int size, double scale = 1.0);

// "Pay Pot" over a heap of coins (97 x 48), the "More Games!" badge (97 x 33) and the help
// panel's pot of gold (107 x 91), in design pixels. The two texts are written in the player's
// language, their font made smaller where a translation is too long for the picture's width.
QImage PayPotPicture(double scale = 1.0);
QImage WantMorePicture(double scale = 1.0);
QImage HelpPotPicture(double scale = 1.0);

// The words written on the pot button's picture and on the badge, in the player's language: also
// the names screen readers give the two buttons.
QString PayPotText();
QString WantMoreText();
