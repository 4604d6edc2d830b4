/*
 * Turns the layout's twips into the table widget's pixels through one factor and offset, which
 * Fitting chooses, and maps widget points back to the design.
 */
#include "table/TableScale.h"

#include "platform/Twips.h"

#include <algorithm>
#include <cmath>

const QSize TableScale::kDesignSize{TwipsToPixels(layout::kTableWidth), TwipsToPixels(layout::kTableHeight)};

TableScale TableScale::Fitting(QSize area)
{
    // Taking the smaller of the two ratios keeps both sides inside the area. For example, an area
    // of 1284 x 1000 against the 642 x 446 design gives 2.0, not 2.24.
    const double factor = std::max(1.0, std::min(static_cast<double>(area.width()) / kDesignSize.width(),
                                                  static_cast<double>(area.height()) / kDesignSize.height()));
    // The left and top margins take the smaller half of an odd pixel.
    const auto margin = [factor](int room, int design) {
        // The margin is clamped at zero because the factor is never below 1, so a window smaller
        // than the design gets no negative margin and the design starts at its corner.
        return std::max(0, (room - static_cast<int>(std::lround(design * factor))) / 2);
    };
    return TableScale(factor, QPoint(margin(area.width(), kDesignSize.width()),
                                     margin(area.height(), kDesignSize.height())));
}

// The factor is applied to the twips before the conversion, so rounding happens only once.
int TableScale::Pixels(double twips) const { return TwipsToPixels(twips * mFactor); }

QRect TableScale::Rect(int left, int top, int width, int height) const
{
    return QRect(mOffset.x() + Pixels(left), mOffset.y() + Pixels(top), Pixels(width), Pixels(height));
}

QPointF TableScale::ToDesign(QPointF at) const { return (at - QPointF(mOffset)) / mFactor; }

QPointF TableScale::ToTwips(QPointF at) const { return ToDesign(at) * kTwipsPerPixel; }

QTransform TableScale::DesignToTable() const
{
    return QTransform::fromTranslate(mOffset.x(), mOffset.y()).scale(mFactor, mFactor);
}

QFont TableScale::Font(QFont designFont) const
{
    if (mFactor != 1.0) {
        designFont.setPointSizeF(designFont.pointSizeF() * mFactor);
    }
    return designFont;
}

int TableScale::LineWidth(int designWidth) const
{
    return std::max(1, static_cast<int>(std::lround(designWidth * mFactor)));
}
