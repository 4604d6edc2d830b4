#pragma once
// The animation speed setting. The bar runs from 80 ("Slowest", at its left end) to 0 ("Fastest",
// at its right end); "&OK" stores the value times 1000 in glAnimSpeed. The window is not modal and
// deletes itself when it closes, so create it with new and show() it.

#include <QDialog>

struct MGlobal;
class QLabel;
class QPushButton;
class QScrollBar;

class FAnimate : public QDialog {
    Q_OBJECT

public:
    // Shows glAnimSpeed div 1000, limited to 0..80; global must outlive the window.
    explicit FAnimate(MGlobal& global, QWidget* parent = nullptr);

    // The value the bar shows: 80 at its left end, 0 at its right end.
    int Value() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetValue(int value);
    void cmdAnimClick(int index);

    MGlobal& mGlobal;
    QLabel* lblAnim[4];
    QScrollBar* scrAnim;
    QPushButton* cmdAnim[2];
};
