/*
 * Draws one archive listing from a model that holds all the state, and turns the user's actions
 * into calls on that model. Open picks the model by key, loads it and shows the form. The
 * constructor lays out the labels, lists and bar once, and Render then copies the model's state
 * into them. List choices, header clicks and scrolling share one path: change the model, then call
 * Render. The constructor leaves the lists and rows blank, so a new form needs Load and Render
 * before it is shown.
 */
#include "ui/frmHistoryArchive.h"

#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "reports/modPlayerCard.h"
#include "stats/clsHistoryArchiveModel.h"
#include "stats/clsTeamHOFModel.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kHistoryArchiveLeft = 233, kHistoryArchiveTop = 36, kHistoryArchiveWidth = 782, kHistoryArchiveHeight = 630;
// The header, row 0, starts at y = 92 and row r at 92 + 18 + (r - 1) * 14. Row 1 is thus at 110
// and row 34 at 572, ending at 586, inside the form's height of 630.
constexpr int kHistoryArchiveGridTop = 92, kHistoryArchiveRowHeight = 14, kFirstRow = 18;
constexpr int kHistoryArchiveBarLeft = 752, kHistoryArchiveBarWidth = 14;

using modScreenParts::Text;

QFont HistoryArchiveGridFont(bool bBold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    font.setBold(bBold);
    return font;
}

// clear drops the choice along with the items, so the index is set last, once the entries it
// counts are there. It is the same zero-based index the activated handlers hand back to the model.
void HistoryArchiveFill(QComboBox* pBox, const std::vector<clsArchiveScreenModel::ListEntry>& items, int iIndex) {
    pBox->clear();
    for (const auto& e : items)
        pBox->addItem(Text(e.sText));
    pBox->setCurrentIndex(iIndex);
}

// A key not listed here gives nullptr, which Open turns into no screen. Four keys share one model
// class and differ only in its kind; the hall of fame has a class of its own, which Open tells
// apart to choose the right Load.
std::unique_ptr<clsArchiveScreenModel> NewModel(const std::string& sKey) {
    if (sKey == "BowlArchive")
        return std::make_unique<clsHistoryArchiveModel>(clsHistoryArchiveModel::Bowl);
    if (sKey == "TeamPerformanceArchive")
        return std::make_unique<clsHistoryArchiveModel>(clsHistoryArchiveModel::TeamPerformance);
    if (sKey == "TeamRankingsArchive")
        return std::make_unique<clsHistoryArchiveModel>(clsHistoryArchiveModel::TeamRankings);
    if (sKey == "TeamLeadersArchive")
        return std::make_unique<clsHistoryArchiveModel>(clsHistoryArchiveModel::TeamLeaders);
    if (sKey == "TeamHOFArchive")
        return std::make_unique<clsTeamHOFModel>();
    return nullptr;
}

} // namespace

// pModel must not be null. The base class is initialised before the members, so pModel still holds
// the model when its ScreenId is read and is moved from only afterwards; the body has to use
// m_pModel.
frmHistoryArchive::frmHistoryArchive(std::unique_ptr<clsArchiveScreenModel> pModel, QWidget* pParent)
    : frmListScreen(pModel->ScreenId(), pParent), m_pModel(std::move(pModel)) {
    setObjectName(QString::fromLatin1(m_pModel->ScreenName()));
    setGeometry(kHistoryArchiveLeft, kHistoryArchiveTop, kHistoryArchiveWidth, kHistoryArchiveHeight);
    setFixedSize(kHistoryArchiveWidth, kHistoryArchiveHeight);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent would
    // miss a mouse that just passes over.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    // Made first so that it lies beneath the widgets created later. Being transparent for the
    // mouse, it lets clicks and moves over the picture reach the form's own handlers.
    imgBackground = modScreenParts::NewLabel(this, QStringLiteral("imgBackground"), rect(), false);
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgBackground->setPixmap(modScreenParts::Picture(platform::AssetPath(m_pModel->Background()).string()));
    // The hall of fame has no season to choose: cmbYear is hidden but still exists, so Render can
    // fill it without a check, and the second list moves left into its place, from x = 120 to 20.
    const bool bHOF = m_pModel->ScreenId() == clsTeamHOFModel::kScreenId;
    cmbYear = new ctlDropList(this);
    cmbYear->setObjectName(QStringLiteral("cmbYear"));
    cmbYear->setGeometry(20, 40, 90, 22);
    cmbYear->setVisible(!bHOF);
    cmbSecond = new ctlDropList(this);
    cmbSecond->setObjectName(bHOF || m_pModel->ScreenId() != clsHistoryArchiveModel::Bowl ? QStringLiteral("cmbTeam")
                                                                                         : QStringLiteral("cmbBowl"));
    cmbSecond->setGeometry(bHOF ? 20 : 120, 40, 200, 22);
    lblHeader = modScreenParts::NewLabel(this, QStringLiteral("lblHeader"), QRect(20, 68, 420, 20), false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(true);
    lblHeader->setFont(font);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);

    // The columns are read once here, so their number, places, captions and tips have to stay the
    // same for the model's life. Render only rewrites rows 1 and up.
    const auto& columns = m_pModel->Columns();
    m_cells.resize(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int r = 0; r <= clsArchiveScreenModel::kRows; ++r) {
            const int y = kHistoryArchiveGridTop + (r == 0 ? 0 : kFirstRow + (r - 1) * kHistoryArchiveRowHeight);
            QLabel* p = modScreenParts::NewLabel(this, QStringLiteral("lblCol%1_%2").arg(c).arg(r),
                                                 QRect(columns[c].iLeft, y, columns[c].iWidth, kHistoryArchiveRowHeight), true);
            p->setTextFormat(Qt::PlainText);
            p->setFont(HistoryArchiveGridFont(r == 0));
            p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0) {
                p->setText(Text(columns[c].sCaption));
                p->setToolTip(Text(columns[c].sTip));
            }
            m_cells[c][static_cast<std::size_t>(r)] = p;
        }
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // The bar runs beside the listing without the header: from y = 110 for 34 * 14 = 476 pixels,
    // down to 586 where the last row ends.
    dtScrollBar->setGeometry(kHistoryArchiveBarLeft, kHistoryArchiveGridTop + kFirstRow, kHistoryArchiveBarWidth, clsArchiveScreenModel::kRows * kHistoryArchiveRowHeight);
    dtScrollBar->SetMin(1);
    // Only a starting range; Render replaces it with the model's own.
    dtScrollBar->SetMax(200);
    dtScrollBar->SetValue(1);

    // Qt sends activated only for a choice by the user, not for setCurrentIndex, and also when the
    // entry already shown is picked again.
    connect(cmbYear, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_pModel->ChooseYear(static_cast<std::int16_t>(i));
        Render();
    });
    connect(cmbSecond, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_pModel->ChooseSecond(static_cast<std::int16_t>(i));
        Render();
    });
    // Render moves the bar too; the flag keeps a Change raised by that from being taken for the
    // user's scrolling and starting another Render.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering)
            return;
        // A page that cannot be read is told, and the bar goes back to the
        // page the screen still shows.
        modNavigation::RunGuarded([this] { m_pModel->ScrollTo(dtScrollBar->Value()); });
        Render();
    });
    // The wheel and the scroll keys find their screen through this id, by way of
    // frmListScreen::Current.
    modGlobals::g_iScreen = ScreenId();
}

frmHistoryArchive::~frmHistoryArchive() {
    // Another screen may have become the current one before this one is destroyed; its id must
    // then stay, or its wheel and keys would go dead.
    if (modGlobals::g_iScreen == ScreenId())
        modGlobals::g_iScreen = 0;
}

frmHistoryArchive* frmHistoryArchive::Open(QWidget* pArea, const std::string& sKey, std::int16_t iTeam) {
    // A model is made even when the screen is already open, because its ScreenName is what the
    // search below needs. In that case it is dropped on return and the open form keeps its own
    // model.
    auto pModel = NewModel(sKey);
    if (!pModel)
        return nullptr;
    const QString sName = QString::fromLatin1(pModel->ScreenName());
    // Only direct children of pArea whose object name, set in the constructor, matches are taken.
    // Without an area there is nothing to search and a new window is made.
    auto* pForm = pArea ? pArea->findChild<frmHistoryArchive*>(sName, Qt::FindDirectChildrenOnly) : nullptr;
    if (!pForm) {
        pForm = new frmHistoryArchive(std::move(pModel), pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Needed for a form that was already open, whose constructor ran long ago while another screen
    // may have taken the id since.
    modGlobals::g_iScreen = pForm->ScreenId();
    // The two model classes load differently, and only the hall of fame uses iTeam.
    if (auto* pHOF = dynamic_cast<clsTeamHOFModel*>(pForm->m_pModel.get()))
        pHOF->Load(iTeam);
    else if (auto* pArchive = dynamic_cast<clsHistoryArchiveModel*>(pForm->m_pModel.get()))
        pArchive->Load();
    pForm->Render();
    pForm->show();
    pForm->raise();
    pForm->setFocus();
    return pForm;
}

// Redraws everything from the model, so it can be called after any change, and also after a failed
// one to restore what the screen showed.
void frmHistoryArchive::Render() {
    m_bRendering = true;
    HistoryArchiveFill(cmbYear, m_pModel->Years(), m_pModel->YearIndex());
    HistoryArchiveFill(cmbSecond, m_pModel->Seconds(), m_pModel->SecondIndex());
    lblHeader->setText(Text(m_pModel->Heading()));
    // Starts at row 1, as row 0 holds the fixed captions. Each row must bring at least as many
    // cells as there are columns, since at throws otherwise.
    for (std::size_t c = 0; c < m_cells.size(); ++c)
        for (std::int16_t r = 1; r <= clsArchiveScreenModel::kRows; ++r)
            m_cells[c][static_cast<std::size_t>(r)]->setText(Text(m_pModel->Row(r).asCells.at(c)));
    // The range goes in before the value, so that the value is set against the new range and not
    // the previous listing's.
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(m_pModel->BarMax());
    dtScrollBar->SetValue(m_pModel->BarValue());
    dtScrollBar->SetEnabled(m_pModel->BarEnabled());
    m_bRendering = false;
}

// One row up is +1 for the model. Render follows even if ScrollBy failed, to bring the bar and
// rows back in line.
void frmHistoryArchive::ScrollListUp() {
    modNavigation::RunGuarded([this] { m_pModel->ScrollBy(1); });
    Render();
}

void frmHistoryArchive::ScrollListDown() {
    modNavigation::RunGuarded([this] { m_pModel->ScrollBy(-1); });
    Render();
}

// Returning true ends the event here, so a left click on a cell never reaches mousePressEvent;
// that is why both give the bar the focus.
bool frmHistoryArchive::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    for (std::size_t c = 0; c < m_cells.size(); ++c)
        for (int r = 0; r <= clsArchiveScreenModel::kRows; ++r) {
            if (m_cells[c][static_cast<std::size_t>(r)] != pWatched)
                continue;
            if (pEvent->type() == QEvent::MouseButtonDblClick) {
                // An id of 0 means no player at this cell. The double click is used up either way.
                if (const std::int32_t lId = m_pModel->CardPlayerAt(static_cast<std::int16_t>(r), c))
                    modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
                return true;
            }
            if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
                // Any click on the grid gives the moving bar the keys.
                if (dtScrollBar->Enabled())
                    dtScrollBar->setFocus();
                // Only a header whose column has a code above 0 can be clicked to relist; the
                // model gets that code, not the column's index.
                if (r == 0 && m_pModel->Columns()[c].iCode > 0) {
                    m_pModel->ClickHeader(m_pModel->Columns()[c].iCode);
                    Render();
                }
                return true;
            }
            // A label stands in the grid only once, so the search can stop at the first match.
            return frmListScreen::eventFilter(pWatched, pEvent);
        }
    return frmListScreen::eventFilter(pWatched, pEvent);
}

void frmHistoryArchive::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    frmListScreen::mouseMoveEvent(pEvent);
}

// Covers clicks on the form outside the cells, such as on the background.
void frmHistoryArchive::mousePressEvent(QMouseEvent* pEvent) {
    if (dtScrollBar->Enabled())
        dtScrollBar->setFocus();
    frmListScreen::mousePressEvent(pEvent);
}
