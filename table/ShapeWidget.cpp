#include "table/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent), mBorder(border), mBorderWidth(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetFill(QColor fill)
{
    if (fill != mFill) {
        mFill = fill;
        update();
    }
}

void ShapeWidget::SetBorderWidth(int width)
{
    if (width != mBorderWidth) {
        mBorderWidth = width;
        update();
    }
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mFill.isValid()) {
        painter.fillRect(rect(), mFill);
    }
    // The border lies inside the shape's box.
    const qreal half = mBorderWidth / 2.0;
    painter.setPen(QPen(mBorder, mBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
