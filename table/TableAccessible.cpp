#include "table/TableAccessible.h"

#include "table/SevensTable.h"
#include "translations/ShownText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <vector>

namespace {

// The property that marks a part of the table as decoration only.
constexpr char kDecoration[] = "sevensDecoration";

enum class Pile { Hand, Table };

// One card place of the hand or of the table. It reads its card from the table whenever asked,
// so the places live as long as the table while the cards come and go.
class CardPlaceAccessible final : public QAccessibleInterface {
public:
    CardPlaceAccessible(SevensTable* table, Pile pile, int slot) : mTable(table), mPile(pile), mSlot(slot) {}

    bool isValid() const override { return mTable && mSlot < Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return mTable ? mTable->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(mTable.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return CardNameText(Card());
        case QAccessible::Description:
            //: Where a card lies, as a screen reader says it after the card's name.
            return mPile == Pile::Hand ? SevensTable::tr("In your hand") : SevensTable::tr("On the table");
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        const QRect local = mPile == Pile::Hand ? mTable->HandCardRect(mSlot) : mTable->PlayedCardRect(Card());
        return {mTable->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Enabled means "can be played now", so a card on the table never is.
        s.disabled = mPile == Pile::Table || !mTable->CanPlay(Card());
        if (mPile == Pile::Hand) {
            s.selectable = true;
            s.focusable = true;
            const bool marked = mTable->HandHighlight() == mSlot;
            s.selected = marked;
            s.focused = marked && mTable->hasFocus();
        }
        return s;
    }

private:
    int Count() const
    {
        return static_cast<int>(mPile == Pile::Hand ? mTable->HandCards().size() : mTable->PlayedCards().size());
    }
    CardIndex Card() const
    {
        return mPile == Pile::Hand ? mTable->HandCards()[static_cast<std::size_t>(mSlot)]
                                   : mTable->PlayedCards()[static_cast<std::size_t>(mSlot)];
    }

    QPointer<SevensTable> mTable;
    Pile mPile;
    int mSlot;
};

constexpr int kHandSlots = 13;
constexpr int kTableSlots = 52;

class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(SevensTable* table) : QAccessibleWidget(table, QAccessible::Pane) {}

    ~TableAccessible() override
    {
        for (QAccessible::Id id : mPlaces) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return Widgets() + Hand() + Played(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0) {
            return nullptr;
        }
        const std::vector<QWidget*> parts = Parts();
        const int widgets = static_cast<int>(parts.size());
        if (index < widgets) {
            return QAccessible::queryAccessibleInterface(parts[static_cast<std::size_t>(index)]);
        }
        index -= widgets;
        if (index < Hand()) {
            return Place(Pile::Hand, index);
        }
        index -= Hand();
        return index < Played() ? Place(Pile::Table, index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    // The card the keyboard is on, while the table has the keyboard.
    QAccessibleInterface* focusChild() const override
    {
        const int marked = Table()->HandHighlight();
        return Table()->hasFocus() && marked >= 0 && marked < Hand() ? HandPlace(marked) : nullptr;
    }

    // The place of the hand's card at `slot`.
    QAccessibleInterface* HandPlace(int slot) const { return Place(Pile::Hand, slot); }

private:
    SevensTable* Table() const { return static_cast<SevensTable*>(widget()); }
    // The child widgets a screen reader finds, in the order a plain widget would list them.
    std::vector<QWidget*> Parts() const
    {
        std::vector<QWidget*> parts;
        for (QObject* child : Table()->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (part && !part->isWindow() && !part->property(kDecoration).toBool()) {
                parts.push_back(part);
            }
        }
        return parts;
    }
    int Widgets() const { return static_cast<int>(Parts().size()); }
    int Hand() const { return std::min(kHandSlots, static_cast<int>(Table()->HandCards().size())); }
    int Played() const { return std::min(kTableSlots, static_cast<int>(Table()->PlayedCards().size())); }

    QAccessibleInterface* Place(Pile pile, int slot) const
    {
        QAccessible::Id& id = mPlaces[static_cast<std::size_t>((pile == Pile::Hand ? 0 : kHandSlots) + slot)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CardPlaceAccessible(Table(), pile, slot));
        }
        return QAccessible::accessibleInterface(id);
    }

    mutable std::array<QAccessible::Id, kHandSlots + kTableSlots> mPlaces{};
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("SevensTable") && object && object->isWidgetType()) {
        return new TableAccessible(static_cast<SevensTable*>(object));
    }
    return nullptr;
}

} // namespace

void InstallTableAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}

void HideFromScreenReaders(QWidget& part) { part.setProperty(kDecoration, true); }

void AnnounceHandHighlight(SevensTable& table, int previous)
{
    if (!QAccessible::isActive()) {
        return;
    }
    auto* face = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&table));
    if (face == nullptr) {
        return;
    }
    const int count = static_cast<int>(table.HandCards().size());
    QAccessible::State selection;
    selection.selected = true;
    // The card left and the card reached each say they changed; a reader that follows the
    // selection hears the new card even while the keyboard is elsewhere.
    for (const int slot : {previous, table.HandHighlight()}) {
        if (slot >= 0 && slot < count) {
            QAccessibleStateChangeEvent change(face->HandPlace(slot), selection);
            QAccessible::updateAccessibility(&change);
        }
    }
    if (QAccessibleInterface* card = face->focusChild()) {
        QAccessibleEvent focus(card, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
