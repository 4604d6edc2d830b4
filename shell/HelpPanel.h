#pragma once
// How to play: a panel that lies over the whole table while it is shown, with the rules, the pot
// and a little strategy, and a "&Close" button. Showing it neither pauses nor changes the game.

#include <array>

#include <QWidget>

class QLabel;
class QRect;
class TableScale;
class QPushButton;

class HelpPanel : public QWidget {
    Q_OBJECT

public:
    // The panel covers `table` and starts hidden.
    explicit HelpPanel(QWidget* table);

    QPushButton* cmdHelp() const { return mClose; }

    // Lays the panel over the whole table again at the table's present scale.
    void Place();

    // Shows the panel over everything on the table, "&Close" ready for Enter and Escape.
    void ShowPanel();

    // Every text of the panel in the language in use, laid out again.
    void NameTexts();

private:
    // Where the text of label lblHelp<index> lies on the panel, as it is wrapped.
    QRect TextRect(int index) const;
    void PlacePicture(const TableScale& scale);

    QPushButton* mClose;
    QLabel* mPicture;
    std::array<QLabel*, 12> mLabels{};
};
