#pragma once
// The keyboard's place made plain. The toolkit marks a focused button with a one-pixel line in a
// colour close to its border, which is lost on the felt and on the windows' tiled backgrounds; a
// player who moves with Tab cannot tell which button Enter or Space will press. This style draws a
// thick ring inside every focused button and scroll bar, and leaves everything else as it was.

#include <QColor>
#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Dark enough on the light grey of a button, and unlike every colour of the felt.
    static inline const QColor kRingColour{0, 70, 190};
    // The ring's width in pixels at the design size, inside the control's edge.
    static constexpr int kRingWidth = 3;

    // Wraps the style the application would use otherwise.
    FocusRingStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void DrawRing(const QStyleOption& option, QPainter& painter) const;
};

// Gives the whole application the style above; call it once, after the application is made.
void ShowKeyboardFocusClearly();
