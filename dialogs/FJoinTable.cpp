#include "dialogs/FJoinTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

FJoinTable::FJoinTable(const TableAddress& last, QWidget* parent)
    : QDialog(parent), txtAddress(new QLineEdit(last.host, this)), txtPort(new QSpinBox(this)),
      txtCode(new QLineEdit(QString::fromStdString(last.tableCode), this))
{
    setObjectName(QStringLiteral("FJoinTable"));
    setWindowTitle(tr("Join a Table"));
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    //: Shown in the empty address box: what the host's window shows goes here.
    txtAddress->setPlaceholderText(tr("as the host's window shows it"));
    txtPort->setObjectName(QStringLiteral("txtPort"));
    txtPort->setRange(1, 65535);
    txtPort->setValue(last.port);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setMaxLength(6);
    txtCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), txtCode));

    auto* form = new QFormLayout;
    form->addRow(tr("&Address:"), txtAddress);
    form->addRow(tr("&Port:"), txtPort);
    form->addRow(tr("Table &code:"), txtCode);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* join = buttons->addButton(tr("&Join"), QDialogButtonBox::AcceptRole);
    join->setObjectName(QStringLiteral("cmdJoin"));
    join->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FJoinTable::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TableAddress FJoinTable::Address() const
{
    return TableAddress{txtAddress->text().trimmed(), static_cast<quint16>(txtPort->value()),
                        txtCode->text().toStdString()};
}

void FJoinTable::Accept()
{
    if (txtAddress->text().trimmed().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Enter the address of the host's computer."));
        txtAddress->setFocus();
        return;
    }
    if (txtCode->text().size() != 6) {
        QMessageBox::information(this, windowTitle(), tr("The table code is six digits."));
        txtCode->setFocus();
        return;
    }
    accept();
}
