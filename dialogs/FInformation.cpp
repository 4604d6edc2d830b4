#include "dialogs/FInformation.h"

#include <array>

#include <QCoreApplication>
#include <QLabel>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "dialogs/MakerInfo.h"
#include "resources/Resources.h"

namespace {

constexpr double kPointSize = 9.75;
constexpr int kMargin = 240;
constexpr int kLineHeight = 255;

struct Line {
    QString text;
    int top;
    bool bold = false;
    std::uint32_t colour = 0;
    double pointSize = kPointSize;
};

// Writes the lines one under the other across the window, centred, as labels named name0, name1...
void AddLines(QWidget& window, const QString& name, int width, const std::vector<Line>& lines)
{
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const int height = line.pointSize > kPointSize ? 2 * kLineHeight : kLineHeight;
        QLabel* label = AddLabel(window, name + QString::number(index),
                                 TwipsRect(kMargin, line.top, width - 2 * kMargin, height), Qt::AlignHCenter);
        label->setTextFormat(Qt::PlainText);
        label->setText(line.text);
        label->setFont(line.pointSize > kPointSize ? DisplayFont(line.pointSize) : SansFont(line.pointSize, line.bold));
        SetTextColour(*label, FromVbColor(line.colour));
    }
}

QPushButton* AddCloseButton(QDialog& window, const QString& name, const QString& caption, int width, int top)
{
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(name);
    button->setGeometry(TwipsRect((width - 1215) / 2, top, 1215, 375));
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::accept);
    return button;
}

QLabel* AddPicture(QWidget& window, const QString& name, const char* path, const QRect& geometry)
{
    auto* picture = new QLabel(&window);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(QString::fromLatin1(path)));
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(geometry);
    return picture;
}

// The program's name and the maker's, which no translation changes.
QString ProgramName() { return QString::fromLatin1(maker::kProgramName); }
QString MakerName() { return QString::fromLatin1(maker::kName); }

// The distribution terms, drawn as one picture: a card with a gold border carrying the text. It
// is a label holding the same words, so that screen readers read what the picture shows. Its
// words belong to the window that shows it, FDistribute.
class DistributionPicture : public QLabel {
public:
    explicit DistributionPicture(QWidget* parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setTextFormat(Qt::PlainText);
        setText(Heading() + QStringLiteral("\n\n") + Terms());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 3));
        painter.setBrush(QColor(255, 253, 240));
        painter.drawRoundedRect(card, 10, 10);

        QFont heading = DisplayFont(12);
        painter.setFont(heading);
        painter.setPen(FromVbColor(kNavy));
        const QRectF inner = card.adjusted(14, 10, -14, -10);
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, Heading());

        // A translation longer than the English is set a little smaller rather than run off the card.
        const QRectF terms = inner.adjusted(0, 34, 0, 0);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        QFont text = SansFont(kPointSize);
        while (text.pointSizeF() > kPointSize * 0.7 &&
               QFontMetricsF(text).boundingRect(terms, flags, Terms()).height() > terms.height()) {
            text.setPointSizeF(text.pointSizeF() * 0.95);
        }
        painter.setFont(text);
        painter.setPen(Qt::black);
        painter.drawText(terms, flags, Terms());
    }

private:
    static QString Heading()
    {
        //: The heading of the terms for passing the game on; %1 is the program's name, MOX BIL! Sevens.
        return QCoreApplication::translate("FDistribute", "Share %1").arg(ProgramName());
    }
    static QString Terms()
    {
        //: The terms for passing the game on, written under "Share MOX BIL! Sevens". %1 is the program's
        //: name, MOX BIL! Sevens; %2 the maker's name, Fennick Software. Keep the line breaks and the
        //: bullets (•).
        return QCoreApplication::translate(
                   "FDistribute",
                   "You are welcome to give copies of this edition of %1 to your friends, to put it on "
                   "a web site or a bulletin board, or to include it in a shareware collection, as long as:\n\n"
                   "• every file goes along, unchanged;\n"
                   "• nothing is charged for the game itself;\n"
                   "• %2 is named as its maker.\n\n"
                   "For a disk or CD collection sold for more than the cost of the media, please ask us first.")
            .arg(ProgramName(), MakerName());
    }
};

} // namespace

FWantMore::FWantMore(const MGlobal& g, CuePlayer playCue, QWidget* parent)
    : QDialog(parent),
      cmdWantMore(new QPushButton(tr("&Close"), this)),
      mPlayCue(std::move(playCue))
{
    constexpr int kWidth = 5520;
    constexpr int kHeight = 4440;
    //: The title of the window that offers the full edition of the game.
    SetUpModalDialog(*this, tr("Want More?..."), kPointSize, kWidth, kHeight);
    SetDialogBackground(*this);

    AddLines(*this, QStringLiteral("lblWantMore"), kWidth,
             {
                 //: The heading of the offer of the full edition.
                 {tr("Want More?"), 120, true, kNavy, 16.0},
                 //: %1 is the full edition's name, Vantrel; %2 the maker's name, Fennick Software.
                 {tr("Get the full edition, \"%1\", from %2!")
                      .arg(QString::fromLatin1(maker::kFullEditionName), MakerName()),
                  720, true, kPurple},
                 //: Followed by a numbered list of what the full edition adds.
                 {tr("It gives you everything in this game, and:"), 1020},
                 {QString(), 1320},
                 //: An item of the list of what the full edition adds; "backgrnds" is "backgrounds",
                 //: shortened to fit the line: each level has a background of its own.
                 {tr("2) Four levels of play (different backgrnds)"), 1560},
                 //: An item of the list of what the full edition adds, over two lines: "3) The ability to share
                 //: the Player's List and / Top Ten List on a network server."
                 {tr("3) The ability to share the Player's List and"), 1800},
                 //: The second line of item 3, indented to stand under its first line's text.
                 {tr("     Top Ten List on a network server."), 2040},
             });
    AddPicture(*this, QStringLiteral("Image1"), kWantMorePicture1Path, TwipsRect(kMargin, 2400, 1440, 1440));
    AddPicture(*this, QStringLiteral("Image2"), kWantMorePicture2Path, TwipsRect(kWidth - kMargin - 1440, 2400, 1440, 1440));

    auto* cmdVisitWebPage = new QPushButton(this);
    cmdVisitWebPage->setObjectName(QStringLiteral("cmdVisitWebPage"));
    const QPixmap globe(QString::fromLatin1(kVisitWebPicturePath));
    cmdVisitWebPage->setIcon(globe);
    cmdVisitWebPage->setIconSize(globe.size());
    cmdVisitWebPage->setToolTip(QString::fromLatin1(maker::kWebPage));
    //: What a screen reader calls the globe button that opens the maker's web page.
    cmdVisitWebPage->setAccessibleName(tr("Visit the web page"));
    cmdVisitWebPage->setGeometry(TwipsRect((kWidth - 1080) / 2, 2520, 1080, 900));
    cmdVisitWebPage->setDefault(true);
    connect(cmdVisitWebPage, &QPushButton::clicked, this, &OpenWebPage);
    AddWebPageLabel(*this, QStringLiteral("lblOpenWebPage"), TwipsRect(kMargin, 3480, kWidth - 2 * kMargin, kLineHeight),
                    &OpenWebPage);

    cmdWantMore->setObjectName(QStringLiteral("cmdWantMore"));
    cmdWantMore->setGeometry(TwipsRect((kWidth - 1215) / 2, 3900, 1215, 375));
    cmdWantMore->setAutoDefault(false);
    connect(cmdWantMore, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(cmdWantMore, cmdVisitWebPage);
    // With sound on, the offer is heard before it can be closed.
    cmdWantMore->setEnabled(!g.gbSoundOn);

    // Each timer has one job to do once, so neither needs to go on ticking after it.
    tmrHighScore.setSingleShot(true);
    tmrHighScore.setInterval(200);
    connect(&tmrHighScore, &QTimer::timeout, this, [this] {
        if (!mbCuePlayed && mPlayCue) {
            mbCuePlayed = true;
            mPlayCue("WANTMORE");
        }
    });
    tmrWantMore.setSingleShot(true);
    tmrWantMore.setInterval(500);
    connect(&tmrWantMore, &QTimer::timeout, this, [this] { cmdWantMore->setEnabled(true); });
}

void FWantMore::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!mbCuePlayed) {
        tmrHighScore.start();
        tmrWantMore.start();
    }
}

void FWantMore::reject()
{
    // Escape answers "&Close" only while it can be pressed.
    if (cmdWantMore->isEnabled())
        QDialog::reject();
}

FAbout::FAbout(QWidget* parent)
    : QDialog(parent)
{
    constexpr int kWidth = 4320;
    constexpr int kHeight = 3360;
    //: The title of the About window; %1 is the program's name, MOX BIL! Sevens.
    SetUpModalDialog(*this, tr("About %1...").arg(ProgramName()), kPointSize, kWidth, kHeight);
    AddLines(*this, QStringLiteral("lblAbout"), kWidth,
             {
                 // The program's name in capitals, a brand: the same in every language.
                 {QStringLiteral("MOX BIL! SEVENS"), 180, true, kNavy, 16.0},
                 //: The About window, one line each: "MOX BIL! SEVENS / was written by / R. J. Fennick / for /
                 //: Fennick Software".
                 {tr("was written by"), 900},
                 {QString::fromLatin1(maker::kAuthor), 1140, true},
                 //: The About window, one line each: "MOX BIL! SEVENS / was written by / R. J. Fennick / for /
                 //: Fennick Software": the author wrote the game for the maker.
                 {tr("for", "written for the maker"), 1380},
                 {MakerName(), 1620, true, kPurple},
                 {QCoreApplication::translate("MakerInfo", maker::kNotice).arg(MakerName()), 2100, false, 0, 8.25},
             });
    AddCloseButton(*this, QStringLiteral("cmdAbout"), tr("&OK"), kWidth, 2700);
}

FContact::FContact(QWidget* parent)
    : QDialog(parent)
{
    constexpr int kWidth = 4560;
    constexpr int kHeight = 3840;
    //: The title of the window with the maker's addresses; %1 is the maker's name, Fennick Software.
    SetUpModalDialog(*this, tr("Contacting %1").arg(MakerName()), kPointSize, kWidth, kHeight);
    SetDialogBackground(*this);
    AddLines(*this, QStringLiteral("lblContact"), kWidth,
             {
                 //: The first of two lines that read as one text: "You can always contact us.  We welcome your
                 //: / your comments and suggestions." Above the maker's postal, web and e-mail addresses.
                 {tr("You can always contact us.  We welcome your "), 180},
                 //: The second of two lines that read as one text: "You can always contact us.  We welcome your
                 //: / your comments and suggestions."
                 {tr("your comments and suggestions."), 420},
             });
    // The addresses are the maker's: the same in every language.
    std::vector<Line> address{{MakerName(), 960, true, kNavy}};
    int top = 1200;
    for (const char* line : maker::kPostalAddress) {
        address.push_back({QString::fromLatin1(line), top});
        top += 240;
    }
    address.push_back({QString::fromLatin1(maker::kWebPage), top + 180, true, kPurple});
    address.push_back({QString::fromLatin1(maker::kCommentsEmail), top + 420, true, kPurple});
    AddLines(*this, QStringLiteral("lblAddress"), kWidth, address);
    AddCloseButton(*this, QStringLiteral("cmdContact"), tr("&OK"), kWidth, 3240);
}

FDistribute::FDistribute(QWidget* parent)
    : QDialog(parent)
{
    constexpr int kWidth = 6000;
    constexpr int kHeight = 4800;
    //: The title of the window with the terms for passing the game on; %1 is the program's name,
    //: MOX BIL! Sevens.
    SetUpModalDialog(*this, tr("Distributing %1").arg(ProgramName()), kPointSize, kWidth, kHeight);
    SetDialogBackground(*this);
    auto* picture = new DistributionPicture(this);
    picture->setGeometry(TwipsRect(kMargin, kMargin, kWidth - 2 * kMargin, 3360));
    AddLines(*this, QStringLiteral("lblDistribute"), kWidth,
             {{QString::fromLatin1(maker::kWebPage), 3720, true, kPurple}});
    AddCloseButton(*this, QStringLiteral("cmdDistribute"), tr("&Close"), kWidth, 4200);
}
