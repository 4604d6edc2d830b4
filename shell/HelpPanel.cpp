#include "shell/HelpPanel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/DialogSupport.h"
#include "platform/TablePictures.h"
#include "resources/Resources.h"
#include "table/TableScale.h"
#include "translations/Language.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kHeadingColour = 0xC00000; // dark blue
constexpr double kHeadingPoints = 13.5;
constexpr double kTextPoints = 9.75;
// The smallest share of the design's size a translated text is set in to fit its box.
constexpr double kSmallestTranslated = 0.7;

enum class Role { Heading, Text };

struct HelpLabel {
    int index;
    int left, top, width, height;
    Role role;
    const char* caption;
};

// The labels keep the numbers they have always had; the quotes and the double blanks inside the
// texts are part of them.
constexpr std::array<HelpLabel, 12> kLabels{{
    {24, 360, 240, 2175, 375, Role::Heading, QT_TRANSLATE_NOOP("HelpPanel", "How to Play:")},
    {13, 360, 720, 6975, 375, Role::Text, QT_TRANSLATE_NOOP("HelpPanel", "Sevens is a fun, challenging and yet easy to learn game!!!")},
    {21, 360, 1155, 1215, 735, Role::Heading, QT_TRANSLATE_NOOP("HelpPanel", "The Rules:")},
    {20, 2040, 1200, 7215, 1215, Role::Text,
     QT_TRANSLATE_NOOP("HelpPanel", "The player with the \"Seven of Hearts\" starts the hand.  When it is your turn you can play any card which "
     "is adjacent (above or below) a card that is already played (or) you can play a \"Seven\" to open up "
     "another suit.  If you cannot play then you have to \"Pay the Pot\".  The first player to play all of their "
     "cards wins the pot.  There are four hands within a game.")},
    // As wide as the picture under it: in a narrower box the heading breaks in two and runs into
    // the picture.
    {22, 240, 2640, 1605, 735, Role::Heading, QT_TRANSLATE_NOOP("HelpPanel", "The Pot:")},
    {23, 2040, 2880, 7215, 1215, Role::Text,
     QT_TRANSLATE_NOOP("HelpPanel", "Each player starts with $200 and then \"Pays the Pot\" $5 at the beginning of each hand. (automatic)  If "
     "you cannot play a card when it is your turn then you have to \"Pay the Pot\" $5.  At the end of each hand, "
     "you  pay the pot an addtional $5 for each card you have left. (automatic)")},
    {19, 360, 4395, 1335, 735, Role::Heading, QT_TRANSLATE_NOOP("HelpPanel", "The Strategy:")},
    {18, 1920, 4440, 7335, 495, Role::Text,
     QT_TRANSLATE_NOOP("HelpPanel", "The basic strategy of Sevens is to block your opponents from playing, while getting your own cards out.   "
     "Here are some guidelines to follow...")},
    {17, 1920, 5040, 375, 375, Role::Text, QT_TRANSLATE_NOOP("HelpPanel", "1.")},
    {16, 2280, 5040, 6975, 735, Role::Text,
     QT_TRANSLATE_NOOP("HelpPanel", "The BEST card to play is one that leads to one of your other cards of the SAME suit.  You need your "
     "opponents to play the cards in between BEFORE you can play your 2nd card, so the sooner you get the 1st "
     "card out the better.")},
    {15, 1920, 5880, 375, 375, Role::Text, QT_TRANSLATE_NOOP("HelpPanel", "2.")},
    {14, 2280, 5880, 6975, 615, Role::Text,
     QT_TRANSLATE_NOOP("HelpPanel", "If you do not have any cards to play that lead to other cards then the NEXT best card to play is the one "
     "that is the farthest from seven.  ( king - high /  ace - low )")},
}};

} // namespace

HelpPanel::HelpPanel(QWidget* table)
    : QWidget(table),
      mClose(new QPushButton(this)),
      mPicture(new QLabel(this))
{
    setObjectName(QStringLiteral("picHelp"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Midlight));
    setPalette(palette);
    // Clicks on the panel stay on it: the cards under it are not to be played blind.
    setAttribute(Qt::WA_NoMousePropagation);

    mClose->setObjectName(QStringLiteral("cmdHelp"));
    connect(mClose, &QPushButton::clicked, this, &QWidget::hide);

    mPicture->setObjectName(QStringLiteral("imgHelp1"));
    mPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const HelpLabel& design = kLabels[i];
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblHelp%1").arg(design.index));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        SetTextColour(*label, design.role == Role::Heading ? FromVbColor(kHeadingColour) : QColor(Qt::black));
        mLabels[i] = label;
    }
    NameTexts();
    hide();
}

void HelpPanel::NameTexts()
{
    mClose->setText(tr("&Close"));
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        mLabels[i]->setText(tr(kLabels[i].caption));
    }
    Place();
}

void HelpPanel::Place()
{
    const TableScale scale = TableScale::Fitting(parentWidget()->size());
    // 9615 twips leave the table's last column of pixels showing; the panel covers all of it.
    const QRect designed = scale.Rect(0, 0, 9615, 6735);
    setGeometry(designed.united(QRect(QPoint(0, 0), parentWidget()->size())));
    mClose->setGeometry(scale.Rect(7920, 360, 1335, 495));
    mClose->setFont(scale.Font(font()));

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const HelpLabel& design = kLabels[i];
        const bool heading = design.role == Role::Heading;
        const QRect box = scale.Rect(design.left, design.top, design.width, design.height);
        const QFont designFont = SansFont(heading ? kHeadingPoints : kTextPoints, heading);
        // Text grows a little more than in proportion (at the design size the glyphs are fitted
        // to whole pixels); a text that would then need a line more than its box holds is set a
        // little smaller.
        QFont font = scale.Font(designFont);
        // A translation longer than the English may be set smaller than the design, down to a
        // size still easily read, rather than run out of its box.
        const double smallest = designFont.pointSizeF() * (LanguageInUse().isEmpty() ? 1.0 : kSmallestTranslated);
        const auto overflows = [&](const QFont& f) {
            const QRect text = QFontMetrics(f).boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap,
                                                            mLabels[i]->text());
            return text.height() > box.height() || text.width() > box.width();
        };
        while (font.pointSizeF() > smallest && overflows(font)) {
            font.setPointSizeF(std::max(smallest, font.pointSizeF() * 0.97));
        }
        mLabels[i]->setGeometry(box);
        mLabels[i]->setFont(font);
    }
    PlacePicture(scale);
}

QRect HelpPanel::TextRect(int index) const
{
    const QLabel& label = *findChild<QLabel*>(QStringLiteral("lblHelp%1").arg(index));
    const QRect text = QFontMetrics(label.font()).boundingRect(QRect(0, 0, label.width(), 1 << 20), Qt::TextWordWrap,
                                                               label.text());
    return QRect(label.pos(), QSize(text.width(), text.height()));
}

void HelpPanel::PlacePicture(const TableScale& scale)
{
    // The pot goes under its heading's text, which may end lower than the layout's place for the
    // picture (the text grows a little more than the table). Where the room down to the next
    // heading is then short, the picture is drawn smaller rather than run into it.
    const QRect designed = scale.Rect(240, 2760, 1605, 1365);
    const int gap = scale.Pixels(30);
    const int top = std::max(designed.top(), TextRect(22).bottom() + 1 + gap);
    const int room = TextRect(19).top() - gap - top;
    const double shrink = std::min(1.0, static_cast<double>(room) / designed.height());
    mPicture->setGeometry(designed.left(), top, designed.width(),
                          static_cast<int>(std::floor(designed.height() * shrink)));

    // At the design size the picture is the resource's own; else it is drawn again at the
    // screen's resolution.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture;
    if (scale.Factor() == 1.0 && ratio == 1.0 && shrink == 1.0) {
        picture = QPixmap(QString::fromLatin1(kHelpPotPicturePath));
    } else {
        picture = QPixmap::fromImage(HelpPotPicture(scale.Factor() * shrink * ratio));
        picture.setDevicePixelRatio(ratio);
    }
    mPicture->setPixmap(picture);
}

void HelpPanel::ShowPanel()
{
    Place();
    raise();
    show();
    mClose->setFocus();
}
