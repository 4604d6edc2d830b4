#include "dialogs/FHostTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

FHostTable::FHostTable(const QStringList& addresses, quint16 port, const QString& tableCode, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FHostTable"));
    setWindowTitle(tr("Host a Table"));
    const auto selectable = [this](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    };
    auto* form = new QFormLayout;
    form->addRow(tr("Address:"), selectable(addresses.join(QLatin1Char('\n')), "lblAddresses"));
    form->addRow(tr("Port:"), selectable(QString::number(port), "lblPort"));
    form->addRow(tr("Table code:"), selectable(tableCode, "lblCode"));
    static constexpr std::array<const char*, 3> kSeatNames{QT_TR_NOOP("Left seat:"), QT_TR_NOOP("Top seat:"),
                                                           QT_TR_NOOP("Right seat:")};
    for (std::size_t seat = 0; seat < lblSeat.size(); ++seat) {
        lblSeat[seat] = new QLabel(this);
        lblSeat[seat]->setObjectName(QStringLiteral("lblSeat%1").arg(seat));
        form->addRow(tr(kSeatNames[seat]), lblSeat[seat]);
    }
    auto* note = new QLabel(tr("Guests join with File, Join a Table. Seats nobody takes are played by the "
                               "computer."),
                            this);
    note->setWordWrap(true);
    note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 40);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("cmdStart"));
    QPushButton* cmdClose = buttons->addButton(QDialogButtonBox::Close);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(start, &QPushButton::clicked, this, [this] {
        emit startRequested();
        close();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowSeats({});
}

void FHostTable::ShowSeats(const std::array<QString, 3>& guests)
{
    for (std::size_t seat = 0; seat < lblSeat.size(); ++seat) {
        //: A seat of the hosted table that no guest has taken.
        lblSeat[seat]->setText(guests[seat].isEmpty() ? tr("the computer") : guests[seat]);
    }
}
