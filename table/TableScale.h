#pragma once
// The one scale the table is drawn through. The table is designed at 642 x 446 pixels, its layout
// in twips (table/TableLayout.h); in a larger window all of it grows by one factor, keeping its
// proportions, and sits in the middle of the felt, which fills the rest of the window. Positions
// on the table go back to design twips through the same scale, so the game sees the same numbers
// at every size.

#include "table/TableLayout.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

class TableScale {
public:
    // The design: the table at its own size, at scale 1.
    static const QSize kDesignSize;

    TableScale() = default;
    TableScale(double factor, QPoint offset) : mFactor(factor), mOffset(offset) {}

    // The largest scale at which the design fits in `area` (never below 1), centred in it.
    static TableScale Fitting(QSize area);

    double Factor() const { return mFactor; }
    // Where the design's top-left corner lies on the table widget, in pixels.
    QPoint Offset() const { return mOffset; }

    // A length in twips, in whole pixels at this scale.
    int Pixels(double twips) const;
    // A rectangle in twips, in whole pixels of the table widget. Each of the four numbers is
    // converted on its own, as at the design size, so scale 1 gives exactly the design's pixels.
    QRect Rect(int left, int top, int width, int height) const;
    QRect Rect(const layout::Box& box) const { return Rect(box.left, box.top, box.width, box.height); }

    // A point of the table widget (a mouse position) in design twips.
    QPointF ToTwips(QPointF at) const;
    // A point of the table widget in design pixels.
    QPointF ToDesign(QPointF at) const;
    // Design pixels to the table widget's pixels: what a painter draws the design through.
    QTransform DesignToTable() const;

    // The design's font grown with the table.
    QFont Font(QFont designFont) const;
    // A line `designWidth` pixels wide at the design size, in whole pixels (at least one).
    int LineWidth(int designWidth) const;

    bool operator==(const TableScale&) const = default;

private:
    double mFactor = 1.0;
    QPoint mOffset;
};
