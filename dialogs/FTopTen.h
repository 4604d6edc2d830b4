#pragma once
// The ten best winning scores, best first, with the row of the newest entry in blue. The list
// can be cleared from here.

#include <QDialog>

#include "data/TopTen.h"

struct MGlobal;
class Messenger;
class QLabel;
class QPushButton;

class FTopTen : public QDialog {
    Q_OBJECT

public:
    // The load: reads the list (LoadList) and shows it unless the database failed; marks row
    // giTopTenPos when it is one of the ten.
    FTopTen(MGlobal& g, Messenger& messenger, QWidget* parent = nullptr);

private:
    void ShowList();
    void cmdTopTenClick(int index);

    MGlobal& mGlobal;
    Messenger& mMessenger;
    TopTenList mList;
    QLabel* lblNo[10];
    QLabel* lblPlayer[10];
    QLabel* lblScore[10];
    QPushButton* cmdTopTen[2];
};

// Shows "MOX BIL! Sevens - Top Ten List" modally. After a database failure (gbDBError) the
// window closes at once, or is never shown; the caller deals with the failure.
void ShowTopTen(MGlobal& g, Messenger& messenger, QWidget* parent);
