#pragma once
// A rectangle with a border and an optional solid fill, drawn the way the table's frames and turn
// markers look.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QColor border, int borderWidth, QWidget* parent);

    // Fills the inside with `fill`; an invalid colour leaves it transparent.
    void SetFill(QColor fill);
    QColor Fill() const { return mFill; }
    // The border's width in pixels, as the table's scale makes it.
    void SetBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mBorder;
    int mBorderWidth;
    QColor mFill;
};
