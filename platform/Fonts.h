#pragma once
// The fonts that stand in for the ones the layouts name, at the layouts' point sizes. The table
// and every window share them.

#include <QFont>

// The layout's "MS Sans Serif" at the layout's point size: "Liberation Sans", else "DejaVu Sans".
QFont SansFont(double pointSize, bool bold = false);

// The layout's heavy, rounded display face ("Eras Demi ITC"): bold "DejaVu Sans", else bold
// "Liberation Sans".
QFont DisplayFont(double pointSize);

// The layout's "Times New Roman": "Liberation Serif", else "DejaVu Serif".
QFont SerifFont(double pointSize, bool bold = false);
