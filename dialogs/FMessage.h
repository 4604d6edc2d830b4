#pragma once
// The rule hint: two lines beside a warning sign and one button. The game sets gsMessageCode (and,
// for "CANPLAY1", gsPlayableCard) and shows a fresh FMessage modally; it reads them once, here.

#include <QDialog>

struct MGlobal;
class QLabel;
class QPushButton;

class FMessage : public QDialog {
    Q_OBJECT

public:
    explicit FMessage(const MGlobal& global, QWidget* parent = nullptr);

private:
    QLabel* imgMessage;
    QLabel* lblMessage[2];
    QPushButton* cmdMessage;
};
