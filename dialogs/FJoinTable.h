#pragma once
// "Join a Table": where another player's table is (address and port) and its code. The answer is
// checked before the window closes, so a mistake is told while it can still be mended.

#include <QDialog>

#include <string>

class QLineEdit;
class QSpinBox;

struct TableAddress {
    QString host;
    quint16 port = 0;
    std::string tableCode;
};

class FJoinTable final : public QDialog {
    Q_OBJECT
public:
    explicit FJoinTable(const TableAddress& last, QWidget* parent = nullptr);
    // What was entered; meaningful once the window was accepted.
    TableAddress Address() const;

private:
    void Accept();

    QLineEdit* txtAddress;
    QSpinBox* txtPort;
    QLineEdit* txtCode;
};
