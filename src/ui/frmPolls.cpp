#include "ui/frmPolls.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>

namespace {

constexpr int kPollsLeft = 233, kPollsTop = 36, kPollsWidth = 782, kPollsHeight = 630;
// The header row starts clear of the title bar of the picture's panel, which
// ends at 52, and the rows leave room below for the two lists.
constexpr int kPollsRowTop = 52, kPollsRowHeight = 17;
// Lines the two lists show at once; a longer list scrolls.
constexpr int kPollsVotesLines = 4, kPollsDroppedLines = 2;

using modScreenParts::Text;

// The height of n lines of a word-wrapped label of the given width, as the
// label lays them out: a box of that height ends between two lines.
int PollsLinesHigh(const QLabel& label, int n, int iWidth) {
    const QString sLines = QStringList(static_cast<qsizetype>(n), QStringLiteral("x")).join(QLatin1Char('\n'));
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, iWidth, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sLines)
        .height();
}

} // namespace

frmPolls::frmPolls(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmPolls"));
    setGeometry(kPollsLeft, kPollsTop, kPollsWidth, kPollsHeight);
    setFixedSize(kPollsWidth, kPollsHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("polls", "top25.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Column {
        std::array<QLabel*, kRows + 1>* pLabels;
        const char* sName;
        int iLeft, iWidth;
    };
    const Column columns[] = {
        {&lblNum, "lblNum", 6, 26},       {&lblName, "lblName", 34, 130},    {&lblConf, "lblConf", 166, 44},
        {&lblRecord, "lblRecord", 212, 66}, {&lblPoints, "lblPoints", 280, 44}, {&lblTop25, "lblTop25", 326, 44},
        {&lblSOS, "lblSOS", 372, 32},     {&lblPrev, "lblPrev", 406, 31},
        // The last result three pixels left of the next game's column, so
        // that at its longest it still stands a blank clear of it.
        {&lblLast, "lblLast", 437, 170},  {&lblNext, "lblNext", 612, 164},
    };
    for (const Column& c : columns)
        for (int r = 0; r <= kRows; ++r) {
            QLabel* pLabel = modScreenParts::NewLabel(
                this, QStringLiteral("%1_%2").arg(QString::fromLatin1(c.sName)).arg(r),
                QRect(c.iLeft, kPollsRowTop + r * kPollsRowHeight, c.iWidth, kPollsRowHeight), false);
            if (r == 0)
                pLabel->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            (*c.pLabels)[static_cast<std::size_t>(r)] = pLabel;
        }
    cmbPoll = new ctlDropList(this);
    cmbPoll->setObjectName(QStringLiteral("cmbPoll"));
    cmbPoll->setGeometry(600, 5, 170, 22);
    cmbPoll->addItem(QString::fromLatin1(clsPollsModel::kMedia));
    cmbPoll->addItem(QString::fromLatin1(clsPollsModel::kCoaches));
    connect(cmbPoll, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (m_bRendering)
            return;
        m_model.ChoosePoll(cmbPoll->currentText().toStdString());
        Render();
    });
    // The poll's name and chooser stand above the panel's top rim.
    lblPoll = modScreenParts::NewLabel(this, QStringLiteral("lblPoll"), QRect(10, 5, 300, 24), false);
    lblPoll->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 16px; font-weight: bold;"));
    // Every team with votes and every team that dropped out, however many a
    // league of 200 teams gives: each list in a box that shows a few lines
    // and scrolls the rest, beside its caption's line. The dropped teams'
    // box ends left of the close button.
    const int iListTop = kPollsRowTop + (kRows + 1) * kPollsRowHeight + 4;
    QLabel probe(this);
    probe.ensurePolished();
    const int iLine = PollsLinesHigh(probe, 1, 600);
    const int iDroppedTop = iListTop + PollsLinesHigh(probe, kPollsVotesLines, 600) + 4;
    Label1 = modScreenParts::NewLabel(this, QStringLiteral("Label1"), QRect(10, iListTop, 160, iLine), false);
    Label1->setText(QStringLiteral("Others Receiving Votes:"));
    lblVotes = modScreenParts::NewLabel(this, QStringLiteral("lblVotes"), QRect(0, 0, 600, iLine), false);
    modScreenParts::ScrollText(this, lblVotes, QRect(172, iListTop, 600, PollsLinesHigh(probe, kPollsVotesLines, 600)));
    lblStatic = modScreenParts::NewLabel(this, QStringLiteral("lblStatic"), QRect(10, iDroppedTop, 160, iLine), false);
    lblStatic->setText(QStringLiteral("Dropped from top 25:"));
    lblDropped = modScreenParts::NewLabel(this, QStringLiteral("lblDropped"), QRect(0, 0, 470, iLine), false);
    modScreenParts::ScrollText(this, lblDropped,
                               QRect(172, iDroppedTop, 470, PollsLinesHigh(probe, kPollsDroppedLines, 470)));
    for (QLabel* p : {Label1, lblVotes, lblStatic, lblDropped})
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    m_model.Load();
    Render();
}

frmPolls::~frmPolls() = default;

frmPolls* frmPolls::Open(QWidget* pParent) {
    auto* pForm = new frmPolls(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->show();
    return pForm;
}

void frmPolls::LoadPoll() {
    m_model.LoadPoll();
    Render();
}

void frmPolls::Render() {
    m_bRendering = true;
    modMainWindow::SetCaption(m_model.sTitle);
    lblPoll->setText(Text(m_model.sPollName));
    const std::array<std::array<QLabel*, kRows + 1>*, clsPollsModel::kColumns> columns{
        &lblNum, &lblName, &lblConf, &lblRecord, &lblPoints, &lblTop25, &lblSOS, &lblPrev, &lblLast, &lblNext};
    for (std::size_t c = 0; c < columns.size(); ++c)
        // A long line ("W, 44-20 at #7 Alderpoint University") takes a smaller size rather than lose its end.
        for (std::size_t r = 0; r <= kRows; ++r) modScreenParts::SetFittedText((*columns[c])[r], Text(m_model.cells[c][r]));
    lblVotes->setText(Text(m_model.sVotes));
    lblDropped->setText(Text(m_model.sDropped));
    cmbPoll->setCurrentIndex(m_model.iPollType == 1 ? 0 : 1);
    m_bRendering = false;
}

bool frmPolls::eventFilter(QObject* pWatched, QEvent* pEvent) {
    return modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose) ||
           QWidget::eventFilter(pWatched, pEvent);
}

void frmPolls::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
