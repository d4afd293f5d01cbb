/*
 * Builds and runs the playbook screen shared by offence and defence: a scrolling list of plays
 * with percentage boxes, a type selector, and the chosen play's field, information and figures.
 * Clicks, scrolling and the selector go through Act, which changes m_model and then calls Render
 * to copy the model back into the widgets. Two flags keep this from looping: g_iReady at 0 makes
 * Act drop requests, and m_bRendering makes the box and scroll bar handlers ignore changes made by
 * code. The constructor only lays the widgets out; Reopen sets the team, loads its playbook and
 * shows the screen.
 */
#include "ui/frmPlaybookBase.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/ctlDropList.h"
#include "ui/ctlPlayField.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int kPlaybookBaseLeft = 233, kPlaybookBaseTop = 36, kPlaybookBaseWidth = 782, kPlaybookBaseHeight = 630;
constexpr int kPlaybookBaseRowTop = 130, kPlaybookBaseRowHeight = 22;
constexpr int kPlaybookBaseButtonTop = 584, kPlaybookBaseButtonW = 150, kPlaybookBaseButtonH = 32;
// Slot 0 is a filler so that the button numbers 1 and 2 index directly. The second button starts
// at 174 because the first ends at 20 + 150 = 170, which leaves a gap of 4.
constexpr int kPlaybookBaseButtonLeft[] = {0, 20, 174};

// Rows count from 1: row 1 is at 130, row 2 at 152 and row 3 at 174. A row of 0 would land on the
// column headings.
int PlaybookBaseRowTop(int r) { return kPlaybookBaseRowTop + (r - 1) * kPlaybookBaseRowHeight; }

using modScreenParts::FlagScope;
using modScreenParts::Picture;
using modScreenParts::Text;

QPixmap PlaybookPicture(const char* sFile) { return modScreenParts::ScreenPicture("playbook", sFile); }

// Finds which numbered label an event belongs to. Slot 0, which holds the heading in the list
// columns, is skipped, so a heading gives 0 just like an object that isn't in the array, and
// callers can use the result directly as a condition.
template <std::size_t N>
std::int16_t PlaybookBaseIndexOf(const std::array<QLabel*, N>& labels, const QObject* pWatched) {
    for (std::size_t i = 1; i < N; ++i)
        if (labels[i] == pWatched)
            return static_cast<std::int16_t>(i);
    return 0;
}

} // namespace

// Requests through Act are dropped while the widgets are being made, since g_iReady stays 0 until
// the last line. No play data is read here; the rows, the selector and the figures stay empty
// until LoadPlaybook runs.
frmPlaybookBase::frmPlaybookBase(std::int16_t iScreenId, bool bOffense, const QString& sName, QWidget* pParent)
    : frmListScreen(iScreenId, pParent), m_model(bOffense) {
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, sName, QRect(kPlaybookBaseLeft, kPlaybookBaseTop, kPlaybookBaseWidth, kPlaybookBaseHeight),
                               bOffense ? "\\graphics\\screens\\playbook\\offplaybook.jpg"
                                        : "\\graphics\\screens\\playbook\\defplaybook.jpg");
    setFocusPolicy(Qt::StrongFocus);
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);

    // The team banner and panel.
    NewLabel(QStringLiteral("lblTeamMarquee"), QRect(20, 8, 270, 26), false)
        ->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    NewLabel(QStringLiteral("lblTeamAbbr"), QRect(20, 36, 120, 18), false);
    NewLabel(QStringLiteral("imgLogo"), QRect(704, 6, 70, 70), false)->setScaledContents(true);
    for (int i = 1; i <= 2; ++i) {
        auto* pColor = new QFrame(this);
        pColor->setObjectName(QStringLiteral("shColor_%1").arg(i));
        pColor->setGeometry(20 + (i - 1) * 60, 58, 56, 8);
    }
    const char* asOffPanel[] = {"Off philosophy", "Inside run", "Outside run", "Short pass", "Medium pass", "Long pass"};
    const char* asDefPanel[] = {"Def philosophy", nullptr, nullptr, "Target run", "Normal", "Target pass"};
    const char* asOffValues[] = {"lblIR", "lblOR", "lblSP", "lblMP", "lblLP"};
    const char* asDefValues[] = {"lblTR", "lblNorm", "lblTP"};
    // Counts the value labels apart from i, because the defence has no captions at 1 and 2. Its
    // captions 3, 4 and 5 fill value slots 0, 1 and 2, while the offence's 1 to 5 fill slots 0 to
    // 4.
    int iValue = 0;
    for (int i = 0; i <= 5; ++i) {
        const char* sCaption = bOffense ? asOffPanel[i] : asDefPanel[i];
        if (!sCaption)
            continue;
        // Two columns of three between the banner and the logo.
        const int x = i < 3 ? 290 : 504, iCaptionW = i < 3 ? 90 : 78, y = 8 + (i % 3) * 18;
        Label2[static_cast<std::size_t>(i)] =
            NewLabel(QStringLiteral("Label2_%1").arg(i), QRect(x, y, iCaptionW, 18), false);
        Label2[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(sCaption));
        QLabel* pValue = NewLabel(QString::fromLatin1(i == 0 ? "lblPhilosophy" : bOffense ? asOffValues[iValue]
                                                                                          : asDefValues[iValue]),
                                  QRect(x + iCaptionW + 2, y, 120, 18), false);
        if (i == 0)
            lblPhilosophy = pValue;
        else
            lblPanelValue[static_cast<std::size_t>(iValue++)] = pValue;
    }

    // The selector and the toggle.
    lblStatic[0] = NewLabel(QStringLiteral("lblStatic_0"), QRect(20, 76, 110, 20), false);
    lblStatic[0]->setText(QStringLiteral("Select play type"));
    cmbType = new ctlDropList(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setGeometry(132, 74, 140, 22);
    // QComboBox emits activated only for a choice the user makes, so clearing and filling the list
    // in LoadPlaybook does not reach the model through here.
    connect(cmbType, &QComboBox::activated, this, [this](int) {
        Act([this] { m_model.ChooseType(cmbType->currentText().toStdString()); });
    });
    imgToggle = NewLabel(QStringLiteral("imgToggle"), QRect(300, 78, 16, 16), false);
    lblStatic[7] = NewLabel(QStringLiteral("lblStatic_7"), QRect(316, 76, 190, 20), false);
    lblStatic[7]->setText(bOffense ? QStringLiteral("  Use offensive playbook") : QStringLiteral("  Use defensive playbook"));
    // Covers both the toggle picture and its caption, from 300 to 506, and is made after them so
    // that it lies on top. A click on either one therefore arrives as a click on this label, the
    // only one of the three that eventFilter tests.
    lblToggle = NewLabel(QStringLiteral("lblToggle"), QRect(300, 76, 206, 20), true);

    // The rows.
    const struct {
        std::array<QLabel*, kRows + 1>* pLabels;
        const char* sName;
        const char* sHeader;
        int iLeft, iWidth;
        bool bWatched;
    } columns[] = {
        {&lblPlayName, "lblPlayName", "Play name", 28, 152, true},
        {&lblFormation, "lblFormation", "Formation", 182, 88, true},
        {&imgFormName, "imgFormName", nullptr, 272, 14, false},
        {&lblPrimary, "lblPrimary", bOffense ? "Primary" : "Coverage", 290, 112, true},
    };
    for (const auto& c : columns) {
        if (c.sHeader) {
            QLabel* pHeader = NewLabel(QStringLiteral("%1_0").arg(QString::fromLatin1(c.sName)),
                                       QRect(c.iLeft, kPlaybookBaseRowTop - 22, c.iWidth, 18), false);
            pHeader->setText(QString::fromLatin1(c.sHeader));
            pHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            (*c.pLabels)[0] = pHeader;
        }
        for (int r = 1; r <= kRows; ++r) {
            // The dot picture is 14 high and sits 3 below the row's top; the text labels are 20
            // high in a row step of 22, so neighbouring rows don't touch.
            const QRect place = c.pLabels == &imgFormName ? QRect(c.iLeft, PlaybookBaseRowTop(r) + 3, c.iWidth, 14)
                                                          : QRect(c.iLeft, PlaybookBaseRowTop(r), c.iWidth, kPlaybookBaseRowHeight - 2);
            (*c.pLabels)[static_cast<std::size_t>(r)] =
                NewLabel(QStringLiteral("%1_%2").arg(QString::fromLatin1(c.sName)).arg(r), place, c.bWatched);
        }
    }
    lblPercent = NewLabel(QStringLiteral("lblPercent"), QRect(404, kPlaybookBaseRowTop - 22, 40, 18), false);
    lblPercent->setText(QStringLiteral("% use"));
    lblPercent->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    for (int r = 1; r <= kRows; ++r) {
        QLineEdit* pBox = modNavigation::AddScreenBox(this, QStringLiteral("txtPercent_%1").arg(r),
                                                      QRect(404, PlaybookBaseRowTop(r) + 1, 40, kPlaybookBaseRowHeight - 3), 0, this);
        // A copy for each box, captured by value, so that every handler keeps its own row after
        // the loop has moved on.
        const auto iRow = static_cast<std::int16_t>(r);
        // Render also writes into the boxes, and setText emits textChanged just as typing does.
        // Without the flag test, the text shown from the model would be sent back to it as if the
        // user had typed it.
        connect(pBox, &QLineEdit::textChanged, this, [this, iRow](const QString& sText) {
            if (!m_bRendering)
                m_model.TypeBox(iRow, sText.toStdString());
        });
        // Qt emits this on Return and when the box loses focus, so it can come in the middle of
        // another action that moves the focus. It does not go through Act: it tests m_bRendering
        // only and holds g_iReady at 0 itself.
        connect(pBox, &QLineEdit::editingFinished, this, [this, iRow] {
            if (m_bRendering)
                return;
            FlagScope notReady(modGlobals::g_iReady, 0);
            m_model.LeaveBox(iRow);
            // Shows the text the model holds for the row once the box has been left, along with
            // the total.
            Render();
        });
        txtPercent[static_cast<std::size_t>(r)] = pBox;
    }
    imgPointer = NewLabel(QStringLiteral("imgPointer"), QRect(8, PlaybookBaseRowTop(1) + 2, 16, 16), false);
    imgPointer->setPixmap(PlaybookPicture("pointer.gif"));
    imgPointer->hide();
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(448, kPlaybookBaseRowTop, 16, kRows * kPlaybookBaseRowHeight);
    // A starting range only; Render sets the real maximum and value from the model. The calls
    // stand before the connect, so the Change handler sees none of them.
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(200);
    dtScrollBar->SetValue(1);
    // Render moves the bar too, so changes made while it runs are ignored; otherwise each refresh
    // would ask the model to scroll again.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering)
            return;
        Act([this] { m_model.ScrollTo(static_cast<std::int16_t>(dtScrollBar->Value())); });
    });
    NewLabel(QStringLiteral("Label1"), QRect(330, 550, 70, 18), false)->setText(QStringLiteral("Total"));
    lblPlayTotal = NewLabel(QStringLiteral("lblPlayTotal"), QRect(404, 550, 40, 18), false);
    lblPlayTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // The play's information and figures under its field.
    lblSelectPlay = NewLabel(QStringLiteral("lblSelectPlay"), QRect(480, 294, 294, 18), false);
    lblSelectPlay->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    const char* asInfoCaptions[] = {"", "Play type", "Formation", bOffense ? "Primary option" : "Blitzers"};
    for (int i = 1; i <= 3; ++i) {
        const int y = 314 + (i - 1) * 18;
        lblStatic[static_cast<std::size_t>(i)] =
            NewLabel(QStringLiteral("lblStatic_%1").arg(i), QRect(480, y, 84, 18), false);
        lblStatic[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(asInfoCaptions[i]));
        // The last line (the primary option, or a blitz's blitzers) may take two.
        const int iHeight = i == 3 ? 34 : 18;
        lblPlayInfo[static_cast<std::size_t>(i)] =
            NewLabel(QStringLiteral("lblPlayInfo_%1").arg(i), QRect(566, y, 208, iHeight), false);
        lblPlayInfo[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblPlayInfo[static_cast<std::size_t>(i)]->setWordWrap(i == 3);
    }
    // The offence has one column of six wide lines, the defence two columns of six. For the
    // defence, i = 8 gives y = 392 + 1 * 18 = 410 and x = 480 + 148 = 628, with its value starting
    // at 729. Slots the offence doesn't make are tested for in ShowInfo.
    const int iStats = bOffense ? 6 : 12;
    for (int i = 1; i <= iStats; ++i) {
        const int y = 392 + ((i - 1) % 6) * 18;
        const QRect caption = bOffense ? QRect(480, y, 150, 18) : QRect(480 + ((i - 1) / 6) * 148, y, 100, 18);
        const QRect value = bOffense ? QRect(632, y, 140, 18) : QRect(caption.right() + 2, y, 44, 18);
        lblPlayStat[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblPlayStat_%1").arg(i), caption, false);
        lblPlayValue[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblPlayValue_%1").arg(i), value, false);
    }

    // The buttons.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(kPlaybookBaseButtonLeft[1], kPlaybookBaseButtonTop, kPlaybookBaseButtonW, kPlaybookBaseButtonH), true);
    for (int b = 1; b <= 2; ++b)
        lblButton[static_cast<std::size_t>(b)] =
            NewLabel(QStringLiteral("lblButton_%1").arg(b), QRect(kPlaybookBaseButtonLeft[b], kPlaybookBaseButtonTop, kPlaybookBaseButtonW, kPlaybookBaseButtonH), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(654, 595, 112, 24), true);

    modGlobals::g_iScreen = iScreenId;
    // Last on purpose: from here on Act accepts requests, and every widget Render touches has been
    // made.
    modGlobals::g_iReady = 1;
}

// The team must be set before LoadPlaybook, which reads g_sTeamId, and show must come after it,
// because LoadPlaybook hides the screen and leaves it hidden.
void frmPlaybookBase::Reopen(std::int16_t iScreenId, const std::string& sTeamId) {
    modGlobals::g_iScreen = iScreenId;
    g_sTeamId = sTeamId;
    LoadPlaybook();
    show();
    cmbType->setFocus();
}

// Takes the field the play is drawn on and fits it above the information lines: it ends at 124 +
// 166 = 290, and the first line starts at 294. The pointer is used at once, so it must not be
// null.
void frmPlaybookBase::SetField(ctlPlayField* pField) {
    m_pField = pField;
    m_pField->FitInto(QRect(480, 124, 294, 166));
}

QLabel* frmPlaybookBase::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// The common path for user actions: run the change, then redraw. With g_iReady at 0 the request is
// dropped, not queued, and since the flag is held at 0 during both steps, an Act set off by the
// change or the redraw does nothing.
template <class Fn>
void frmPlaybookBase::Act(Fn&& fn) {
    if (modGlobals::g_iReady == 0)
        return;
    modNavigation::RunGuarded([&] {
        FlagScope notReady(modGlobals::g_iReady, 0);
        fn();
        Render();
    });
}

// Loads the team in g_sTeamId and fills the parts that don't change while the user works: banner,
// type list, philosophy and panel values. The model has to load before its type names and panel
// values are read. The rest is left to Render.
void frmPlaybookBase::LoadPlaybook() {
    FlagScope notReady(modGlobals::g_iReady, 0);
    hide();
    modNavigation::LoadTeamMarquee(g_sTeamId, this, m_model.Offense() ? 0 : 1);
    m_model.LoadPlaybook(g_sTeamId);
    m_bRendering = true;
    cmbType->clear();
    for (const std::string& sName : m_model.TypeNames())
        cmbType->addItem(Text(sName));
    cmbType->setCurrentIndex(0);
    m_bRendering = false;
    lblPhilosophy->setText(Text(m_model.Philosophy()));
    const auto& values = m_model.PanelValues();
    // Bounded by both arrays, and the null test passes over slots the constructor left empty, as
    // the defence fills only three.
    for (std::size_t i = 0; i < values.size() && i < lblPanelValue.size(); ++i)
        if (lblPanelValue[i])
            lblPanelValue[i]->setText(Text(values[i]));
    Render();
}

// Copies the model's state into the widgets and changes nothing in the model. The flag is cleared
// at the end rather than put back to its former value, so a caller that needs it set afterwards
// must set it again.
void frmPlaybookBase::Render() {
    m_bRendering = true;
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const auto& row = m_model.RowAt(r);
        lblPlayName[i]->setText(Text(row.sName));
        lblFormation[i]->setText(Text(row.sFormation));
        imgFormName[i]->setPixmap(Picture(row.sDotPath));
        lblPrimary[i]->setText(Text(row.sPrimary));
        // Written only when it differs, because setText moves the cursor to the end and drops the
        // selection, which would disturb a box the user is typing in.
        if (txtPercent[i]->text().toStdString() != m_model.BoxText(r))
            txtPercent[i]->setText(Text(m_model.BoxText(r)));
    }
    lblPlayTotal->setText(Text(m_model.TotalText()));
    // A type that fits one page has nothing to scroll; the bar then stays at 1.
    dtScrollBar->SetMax(std::max<std::int32_t>(2, m_model.ScrollMax()));
    dtScrollBar->SetValue(m_model.ScrollValue());
    dtScrollBar->SetEnabled(m_model.ScrollEnabled());
    imgToggle->setPixmap(modNavigation::TogglePicture(m_model.UsePlaybook()));
    // A row below 1 leaves the pointer as it was, hidden or at its last place.
    if (const std::int16_t r = m_model.PointerRow(); r >= 1) {
        imgPointer->move(8, PlaybookBaseRowTop(r) + 2);
        imgPointer->show();
    }
    // The diagram and the play's information are redone only when the model's Drawings value has
    // changed since the last time, so scrolling or typing that leaves it alone does not redraw the
    // field.
    if (m_model.Drawings() != m_lDrawingsShown) {
        m_lDrawingsShown = m_model.Drawings();
        ApplyDiagram();
        ShowInfo();
    }
    m_bRendering = false;
}

void frmPlaybookBase::ShowInfo() {
    // Generic because offence and defence keep their information in separate objects. Slot 0 of
    // each array is unused, and the figures stop at the shorter of the model's array and the
    // labels, skipping labels that weren't made.
    const auto show = [this](const std::string& sSelect, const auto& asInfo, const auto& asStat, const auto& asValue) {
        lblSelectPlay->setText(Text(sSelect));
        for (std::size_t i = 1; i <= 3; ++i)
            lblPlayInfo[i]->setText(Text(asInfo[i]));
        for (std::size_t i = 1; i < asStat.size() && i < lblPlayStat.size(); ++i)
            if (lblPlayStat[i]) {
                lblPlayStat[i]->setText(Text(asStat[i]));
                lblPlayValue[i]->setText(Text(asValue[i]));
            }
    };
    if (m_model.Offense()) {
        const auto& info = m_model.OffInfo();
        show(info.sSelectPlay, info.asInfo, info.asStat, info.asValue);
    } else {
        const auto& info = m_model.DefInfo();
        show(info.sSelectPlay, info.asInfo, info.asStat, info.asValue);
    }
}

// Lights button 1 (reset) or 2 (save); anything below 1 empties the shared picture. Since there is
// just one picture, lighting a button puts the other out.
void frmPlaybookBase::LightButton(int i) {
    if (i < 1) {
        imgButtons->setPixmap(QPixmap());
        return;
    }
    imgButtons->move(kPlaybookBaseButtonLeft[i], kPlaybookBaseButtonTop);
    imgButtons->setPixmap(PlaybookPicture(i == 1 ? "resetlit.jpg" : "savechangeslit.jpg"));
}

// Moves and presses are only observed: both return false so the widget still handles them, which a
// percentage box needs to place its cursor. A handled click returns true and ends there, and
// whatever isn't recognised goes to frmListScreen.
bool frmPlaybookBase::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (const auto i = PlaybookBaseIndexOf(lblButton, pWatched))
            LightButton(i);
        else if (pWatched == imgButtons)
            LightButton(0);
        else
            modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose);
        return false;
    }
    if (pEvent->type() == QEvent::MouseButtonPress) {
        // A click in a percentage box draws its row's play; the pointer stays.
        for (std::int16_t r = 1; r <= kRows; ++r)
            if (pWatched == txtPercent[static_cast<std::size_t>(r)])
                Act([this, r] { m_model.ClickBox(r); });
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return frmListScreen::eventFilter(pWatched, pEvent);
    if (const auto r = PlaybookBaseIndexOf(lblPlayName, pWatched)) {
        Act([this, r] { m_model.SelectRow(r); });
    } else if (const auto r2 = std::max(PlaybookBaseIndexOf(lblFormation, pWatched), PlaybookBaseIndexOf(lblPrimary, pWatched))) {
        // The defence hands the keys to the scroll bar first.
        if (!m_model.Offense() && dtScrollBar->Enabled())
            dtScrollBar->setFocus();
        // At most one of the two lookups is not 0, since a label stands in one column, so the
        // larger is the clicked row. The focus moves before this: a box that loses it runs its
        // editingFinished handler first, and the row is selected afterwards.
        Act([this, r2] { m_model.SelectRow(r2); });
    } else if (const auto b = PlaybookBaseIndexOf(lblButton, pWatched)) {
        Act([this, b] {
            if (b == 1) {
                // Reset reads the plays again. The return leaves only this lambda, so Act still
                // redraws the list.
                m_model.LoadPlays();
                return;
            }
            // The box being typed in keeps the focus over a click on Save:
            // its text is what the user means.
            for (std::int16_t r = 1; r <= kRows; ++r)
                if (QLineEdit* pBox = txtPercent[static_cast<std::size_t>(r)]; pBox->hasFocus()) {
                    m_model.TypeBox(r, pBox->text().toStdString());
                    m_model.FocusBox(r);
                }
            // Has to follow the loop: a box that still has the focus has not emitted
            // editingFinished for its current text, so the text is handed over first and then
            // saved.
            m_model.SavePlays();
        });
    } else if (pWatched == lblToggle) {
        Act([this] { m_model.Toggle(); });
    } else if (pWatched == lblCloseButton) {
        // The way out of every work-area screen is the main window's exit path.
        window()->close();
    } else {
        return frmListScreen::eventFilter(pWatched, pEvent);
    }
    return true;
}

void frmPlaybookBase::mouseMoveEvent(QMouseEvent* pEvent) {
    modInterface::ResetHighlights();
    // The defence leaves the lit button until the mouse passes over it.
    if (m_model.Offense())
        LightButton(0);
    frmListScreen::mouseMoveEvent(pEvent);
}

// A press on the bare form gives the keys to the scroll bar if it can scroll; a percentage box
// that loses the focus this way is finished like any other.
void frmPlaybookBase::mousePressEvent(QMouseEvent* pEvent) {
    if (dtScrollBar->Enabled())
        dtScrollBar->setFocus();
    frmListScreen::mousePressEvent(pEvent);
}

void frmPlaybookBase::ScrollListUp() { scrollmove(1); }
void frmPlaybookBase::ScrollListDown() { scrollmove(-1); }

// Shared by both directions, with 1 for up and -1 for down. Nothing happens when the screen is
// maximized or the list has nothing to scroll; otherwise the model moves the list and Render
// brings the bar into line.
void frmPlaybookBase::scrollmove(std::int32_t lDelta) {
    if (isMaximized() || !dtScrollBar->Enabled())
        return;
    Act([this, lDelta] { m_model.Wheel(lDelta); });
}
