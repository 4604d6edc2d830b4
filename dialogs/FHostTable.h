#pragma once
// "Host a Table": where guests find this table (the computer's addresses and the port), the code
// they need, and who sits where. It stays open beside the table and follows who comes and goes;
// "Start" deals a new game for everyone at the table.

#include <QDialog>

#include <array>

class QLabel;

class FHostTable final : public QDialog {
    Q_OBJECT
public:
    FHostTable(const QStringList& addresses, quint16 port, const QString& tableCode, QWidget* parent = nullptr);
    // Who sits at the left, top and right seats: a guest's name, or empty for the computer.
    void ShowSeats(const std::array<QString, 3>& guests);

signals:
    void startRequested();

private:
    std::array<QLabel*, 3> lblSeat{};
};
