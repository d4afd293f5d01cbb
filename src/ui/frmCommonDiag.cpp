/*
 * Runs the game's modal dialog for messages, yes/no questions, picks from a folder, team logins
 * and typed replies. The operations at the end open it in one mode and block: Run sets up pictures
 * and controls for the mode, disables the other forms and turns a nested event loop while
 * m_iResponse is 2. Clicks and the Y and N keys lead to LeftButton or RightButton, which store
 * sPicked or iAccepted before Answer sets the response and ends the loop. Open then returns the
 * hidden dialog, from which the operation reads the result before deleting it.
 */
#include "ui/frmCommonDiag.h"

#include "common/modAudio.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "ui/ctlDropList.h"
#include "ui/modScreenParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// The dialog now waiting for an answer, or null. When one opens over another, Run keeps the outer
// one and puts it back afterwards.
frmCommonDiag* g_pCommonDiagActive = nullptr;

const char* const kWrongPassword = "Incorrect password, please try again. (Click No to exit)";

// Places and sizes in twips, as the dialog was laid out; shown in pixels.
QRect CommonDiagTwips(int left, int top, int width, int height) {
    // Fifteen twips make a pixel and the division drops the rest: 2835, 2305, 1875, 675 becomes
    // 189, 153, 125, 45, with 153.67 cut to 153.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QPixmap LoadPicture(const char* sFile) {
    const auto path = platform::ProgramFolder() / "graphics" / "screens" / "misc" / sFile;
    return modScreenParts::Picture(path.string());
}

// A plain button picture for when the artwork is missing.
QPixmap CommonDiagDrawnButton(const QString& sText, QSize size, bool bLit) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 pixels wide and centred on the edge, so the inset keeps it and its
    // smoothing inside the pixmap.
    const QRectF r = QRectF(pixmap.rect()).adjusted(3, 3, -3, -3);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, bLit ? QColor(255, 214, 102) : QColor(92, 110, 140));
    fill.setColorAt(1, bLit ? QColor(214, 150, 20) : QColor(44, 56, 80));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(20, 24, 32), 2));
    painter.drawRoundedRect(r, 8, 8);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(bLit ? QColor(20, 24, 32) : QColor(240, 240, 240));
    painter.drawText(r, Qt::AlignCenter, sText);
    return pixmap;
}

// Drawn when the background picture is missing. A new pixmap has undefined contents, so the
// gradient must cover the full area first. The red strip is 25 pixels high like lblBar, the part
// that drags the dialog, and the title stays left of the message box, which starts at 197.
QPixmap CommonDiagDrawnBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(28, 38, 60));
    fill.setColorAt(1, QColor(10, 14, 24));
    painter.fillRect(pixmap.rect(), fill);
    painter.fillRect(QRect(0, 0, size.width(), 25), QColor(120, 20, 24));
    painter.setPen(QPen(QColor(200, 170, 90), 2));
    painter.drawRect(pixmap.rect().adjusted(1, 1, -2, -2));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(QColor(200, 170, 90));
    painter.drawText(QRect(10, 30, 175, 160), Qt::AlignCenter, QStringLiteral("SIDELINE"));
    return pixmap;
}

// The text, size and lit state matter just for the drawn button; a picture that loads keeps its
// own size.
QPixmap CommonDiagPictureOr(const char* sFile, const QString& sText, QSize size, bool bLit) {
    QPixmap pixmap = LoadPicture(sFile);
    return pixmap.isNull() ? CommonDiagDrawnButton(sText, size, bLit) : pixmap;
}

// A typed password: a plain decimal number, rounded to whole. Anything else is
// no number.
std::optional<double> ReadNumber(const QString& sText) {
    // Checks the form by hand because strtod alone would also take exponents, hex and trailing
    // text. "42", "+.5" and "5." pass; "1e3", "0x10", "1,5" and "4 2" do not.
    const std::string s = sText.trimmed().toStdString();
    if (s.empty()) return std::nullopt;
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    bool bDigits = false, bPoint = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) bDigits = true;
        else if (s[i] == '.' && !bPoint) bPoint = true;
        else return std::nullopt;
    }
    // Refuses a sign or a point with no digit, such as "-" or ".", which strtod would turn into 0.
    if (!bDigits) return std::nullopt;
    return platform::RoundHalfEven(std::strtod(s.c_str(), nullptr));
}

// The folder entries of a pick, in name order.
std::vector<std::string> ListEntries(const std::filesystem::path& folder, bool bFolders, const std::string& sExt) {
    // The error_code forms do not throw on a folder that is missing or can't be read: the loop
    // ends and the names found so far, perhaps none, are returned.
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string sName = it->path().filename().string();
        if (sName == "." || sName == "..") continue;
        // In folder mode plain files are skipped and sExt is not looked at.
        if (bFolders) {
            if (it->is_directory(ec)) names.push_back(sName);
            continue;
        }
        // Just the file's extension is lowered, so "Plan.OGP" matches ".ogp", and sExt itself must
        // be given in lower case with its point.
        std::string sFileExt = it->path().extension().string();
        std::transform(sFileExt.begin(), sFileExt.end(), sFileExt.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (sFileExt == sExt && it->is_regular_file(ec)) names.push_back(sName);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

// A word wider than the box (a long name with no blank in it) may break
// between any two of its letters: it would run out of sight otherwise.
QString BreakableWords(const QString& sText, const QFontMetrics& metrics, int iWidth) {
    // Copies the text word by word and leaves words that fit as they are. Blanks and line breaks
    // are copied unchanged, so the message keeps its layout.
    QString out;
    out.reserve(sText.size());
    for (qsizetype i = 0; i < sText.size();) {
        qsizetype j = i;
        while (j < sText.size() && !sText[j].isSpace())
            ++j;
        const QString sWord = sText.mid(i, j - i);
        if (metrics.horizontalAdvance(sWord) <= iWidth) {
            out += sWord;
        } else {
            for (qsizetype k = 0; k < sWord.size(); ++k) {
                out += sWord[k];
                // No break goes after the last letter or between the two halves of a surrogate
                // pair, which make up one character. A wide "abcd" gets three breaks.
                if (k + 1 < sWord.size() && !sWord[k].isHighSurrogate())
                    out += QChar(0x200B); // a break that shows nothing
            }
        }
        if (j < sText.size())
            out += sText[j];
        // Steps over the blank just copied. After the last word j equals the size, so j + 1 ends
        // the loop.
        i = j + 1;
    }
    return out;
}

// The first visible main window becomes the dialog's parent. With none, the result is null and the
// dialog is placed from the screen's origin.
QWidget* CommonDiagMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

} // namespace

frmCommonDiag* frmCommonDiag::Active() { return g_pCommonDiagActive; }

// Creates the controls of every mode at once; Run later shows those the mode needs. Without a
// window frame there is no system caption, hence the bar label for dragging.
frmCommonDiag::frmCommonDiag(QWidget* pParent) : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmCommonDiag"));
    setWindowTitle(QStringLiteral("Sideline"));
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);

    // Loading the dialog: its sound, place, size and background.
    modAudio::PlaySoundFile(true, "\\audio\\interface\\beep.wav");
    // The offset from the parent's corner is 263, 262 pixels and the fixed size 516 by 201.
    const QPoint origin = pParent ? pParent->geometry().topLeft() : QPoint(0, 0);
    move(origin + QPoint(3950 / 15, 3940 / 15));
    setFixedSize(7740 / 15, 3015 / 15);

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("picBackground"));
    background->setGeometry(rect());
    QPixmap backgroundPicture = LoadPicture("messagebox.jpg");
    background->setPixmap(backgroundPicture.isNull() ? CommonDiagDrawnBackground(size()) : backgroundPicture);

    // Mouse tracking delivers moves with no button held, which the hover pictures need, and the
    // filter sends the label's events to eventFilter.
    auto label = [this](const char* sName, QRect place) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QString::fromLatin1(sName));
        l->setGeometry(place);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    lblBar = label("lblBar", CommonDiagTwips(30, -15, 7665, 375));
    // The message lies in a box that scrolls when the text is too long for it,
    // so every line can be read however long the message.
    scrMessage = new QScrollArea(this);
    scrMessage->setObjectName(QStringLiteral("scrMessage"));
    scrMessage->setGeometry(CommonDiagTwips(2955, 435, 4635, 1785));
    scrMessage->setFrameShape(QFrame::NoFrame);
    scrMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ShowMessageText sizes the label itself; a resizable widget would be fitted to the view by
    // the scroll area instead.
    scrMessage->setWidgetResizable(false);
    scrMessage->setAutoFillBackground(false);
    scrMessage->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: #1b2a4a; width: 10px; border: none; }"
        "QScrollBar::handle:vertical { background: #c8a85a; min-height: 24px; border-radius: 4px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    scrMessage->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // and deletes it.
    lblMessage = new QLabel;
    // No message of the game is markup: a quoted folder or file name shows
    // as its characters, never as a heading or in another colour.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setMouseTracking(true);
    lblMessage->installEventFilter(this);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setAutoFillBackground(false);
    lblMessage->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    scrMessage->setWidget(lblMessage);
    lblMessage->resize(scrMessage->size());
    imgContinue = label("imgContinue", CommonDiagTwips(2835, 2305, 1875, 675));
    imgNo = label("imgNo", CommonDiagTwips(4695, 2310, 1920, 675));
    lblContinue = label("lblContinue", CommonDiagTwips(2880, 2415, 1740, 390));
    lblYes = label("lblYes", CommonDiagTwips(2910, 2415, 1695, 375));
    lblYes->setToolTip(QStringLiteral("hotkey: y"));
    lblNo = label("lblNo", CommonDiagTwips(4785, 2430, 1740, 405));
    lblNo->setToolTip(QStringLiteral("hotkey: n"));
    for (QLabel* l : {imgContinue, imgNo}) l->setScaledContents(false);

    // One list serves the team logins and the folder picks. Its filter is there for the hotkeys,
    // which the list would otherwise take for its own letter search.
    cmbTeam = new ctlDropList(this);
    cmbTeam->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam->setGeometry(CommonDiagTwips(2955, 900, 2955, 330));
    cmbTeam->installEventFilter(this);
    cmbTeam->hide();
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setGeometry(CommonDiagTwips(2955, 1500, 2970, 315));
    txtPassword->hide();

    // Watching the background is what turns a lit button dark again when the mouse leaves it.
    background->installEventFilter(this);
    background->setMouseTracking(true);
    setMouseTracking(true);
}

frmCommonDiag::~frmCommonDiag() = default;

// Blocks until the dialog is answered and returns it hidden. The caller owns it and has to delete
// it, which the operations below do with a unique_ptr.
frmCommonDiag* frmCommonDiag::Open(Mode mode, const QString& sMessage, const std::vector<std::string>& entries,
                                   std::int16_t iGameplan) {
    auto* pDialog = new frmCommonDiag(CommonDiagMainWindow());
    pDialog->Run(mode, sMessage, entries, iGameplan);
    return pDialog;
}

void frmCommonDiag::Run(Mode mode, const QString& sMessage, const std::vector<std::string>& entries,
                        std::int16_t iGameplan) {
    m_mode = mode;
    // The picture set decides what the buttons look like: 1 Continue alone, 2 Yes and No, 3 Load
    // and Cancel, 4 Continue and Cancel. It is separate from iReplyKind because a delete pick
    // looks like a question but answers like a pick.
    switch (mode) {
    case kMessage: iPictureSet = 1; break;
    case kYesNo: case kDeletePick: case kTeamLogin: case kTeamLogin2: iPictureSet = 2; break;
    case kSavePick: case kGameplanPick: iPictureSet = 3; break;
    case kReply: case kCommish: iPictureSet = 4; break;
    }
    LoadButtonPictures();
    show();

    const bool bMessage = mode == kMessage;
    // A plain message has the one label lblContinue. The other modes use lblYes and lblNo as click
    // areas whatever the pictures say, so "Load" is pressed through lblYes.
    lblYes->setEnabled(!bMessage);
    lblNo->setEnabled(!bMessage);
    lblYes->setVisible(!bMessage);
    lblNo->setVisible(!bMessage);
    lblContinue->setEnabled(bMessage);
    lblContinue->setVisible(bMessage);
    (bMessage ? lblContinue : lblYes)->raise();
    if (!bMessage) lblNo->raise();

    // The reply kind decides what LeftButton does: 0 just answers, 1 checks a team login, 2
    // returns the picked entry, 3 the typed text, 4 checks a typed number.
    switch (mode) {
    case kMessage: case kYesNo: iReplyKind = 0; break;
    case kTeamLogin: case kTeamLogin2: iReplyKind = 1; break;
    case kSavePick: case kDeletePick: case kGameplanPick: iReplyKind = 2; break;
    case kReply: iReplyKind = 3; break;
    case kCommish: iReplyKind = 4; break;
    }
    // The states are taken before the wait, so that RestoreForms can put back exactly what was
    // there.
    const modUnloadForms::DisabledForms disabled = modUnloadForms::DisableFormsExcept(objectName());

    QString sShown = sMessage;
    // A pick brings its own prompt and ignores sMessage.
    if (mode == kSavePick || mode == kDeletePick || mode == kGameplanPick) {
        FillPick(mode, iGameplan);
        sShown = mode == kSavePick     ? QStringLiteral("Please select the save game to load.")
                 : mode == kDeletePick ? QStringLiteral("Please select the game to delete.")
                                       : QStringLiteral("Please select the gameplan to load");
    } else if (mode == kTeamLogin || mode == kTeamLogin2) {
        // The entries have to read "name nickname" with one blank between, since LeftButton finds
        // the team by comparing this text.
        for (const std::string& s : entries) cmbTeam->addItem(QString::fromStdString(s));
    }
    const bool bList = iReplyKind == 1 || iReplyKind == 2;
    const bool bText = mode == kTeamLogin2 || mode == kReply || mode == kCommish;
    cmbTeam->setVisible(bList);
    txtPassword->setVisible(bText);
    cmbTeam->raise();
    txtPassword->raise();
    ShowMessageText(sShown);

    activateWindow();
    // With neither box nor list the dialog takes the focus itself, so that keyPressEvent receives
    // Y and N.
    if (bText) txtPassword->setFocus();
    else if (bList) cmbTeam->setFocus();
    else setFocus();

    // 2 means no answer yet. LeftButton, RightButton, closeEvent and focusOutEvent act on it, so
    // it must be set before the loop starts.
    m_iResponse = 2;
    frmCommonDiag* pOuter = g_pCommonDiagActive; // a dialog asked for while another waits
    g_pCommonDiagActive = this;
    // If the loop ends without an answer, it is started again; Answer is what changes the
    // response.
    while (m_iResponse == 2)
        if (m_loop.exec() < 0) {
            // The application is ending and runs no loop any more: each exec
            // would return at once and the wait would turn at full speed for
            // ever. The dialog goes as if refused.
            RightButton();
            break;
        }
    g_pCommonDiagActive = pOuter;

    // Give every window back the state it had: one that a long operation had
    // disabled before the dialog opened stays disabled.
    modUnloadForms::RestoreForms(disabled);
    // Hidden but not deleted, because the caller still has to read the answer from it.
    hide();
}

// Fills the list with saved game folders, or with the gameplan files of one kind: .ogp when
// iGameplan is 1, .dgp for any other value.
void frmCommonDiag::FillPick(Mode mode, std::int16_t iGameplan) {
    cmbTeam->clear();
    std::vector<std::string> names;
    if (mode == kGameplanPick)
        names = ListEntries(platform::DataPath("\\gameplan\\"), false, iGameplan == 1 ? ".ogp" : ".dgp");
    else
        names = ListEntries(platform::DataPath("\\saves\\"), true, "");
    // A folder's or a file's name is anyone's to give: the list shows it as a
    // message quotes it (a character that would turn the line around or break
    // it as "?"), and the pick answers with the name exactly as it lies.
    for (const std::string& s : names)
        cmbTeam->addItem(QString::fromStdString(platform::ShownCharacters(s)), QByteArray::fromStdString(s));
    // An empty folder leaves the list without a selection, and LeftButton then picks an empty
    // string.
    if (cmbTeam->count() > 0) cmbTeam->setCurrentIndex(0);
}

// Loads an unlit and a lit picture for each button of the set. The sizes are those of imgContinue
// and imgNo and serve the drawn buttons, so they should change together with the places in the
// constructor.
void frmCommonDiag::LoadButtonPictures() {
    const QSize left = CommonDiagTwips(2835, 2305, 1875, 675).size();
    const QSize right = CommonDiagTwips(4695, 2310, 1920, 675).size();
    switch (iPictureSet) {
    case 1:
    case 4:
        m_leftUnlit = CommonDiagPictureOr("messageboxcontinue.jpg", QStringLiteral("Continue"), left, false);
        m_leftLit = CommonDiagPictureOr("messageboxcontinuelit.jpg", QStringLiteral("Continue"), left, true);
        break;
    case 2:
        m_leftUnlit = CommonDiagPictureOr("messageboxyesunlit.jpg", QStringLiteral("Yes"), left, false);
        m_leftLit = CommonDiagPictureOr("messageboxyeslit.jpg", QStringLiteral("Yes"), left, true);
        m_rightUnlit = CommonDiagPictureOr("messageboxnounlit.jpg", QStringLiteral("No"), right, false);
        m_rightLit = CommonDiagPictureOr("messageboxnolit.jpg", QStringLiteral("No"), right, true);
        break;
    case 3:
        m_leftUnlit = CommonDiagPictureOr("load.jpg", QStringLiteral("Load"), left, false);
        m_leftLit = CommonDiagPictureOr("loadlit.jpg", QStringLiteral("Load"), left, true);
        break;
    }
    // Sets 3 and 4 share Cancel on the right. Set 1 loads no right picture, as SetLit clears that
    // side.
    if (iPictureSet == 3 || iPictureSet == 4) {
        m_rightUnlit = CommonDiagPictureOr("cancel.jpg", QStringLiteral("Cancel"), right, false);
        m_rightLit = CommonDiagPictureOr("cancellit.jpg", QStringLiteral("Cancel"), right, true);
    }
    SetLit(false, false);
}

void frmCommonDiag::SetLit(bool bLeftLit, bool bRightLit) {
    imgContinue->setPixmap(bLeftLit ? m_leftLit : m_leftUnlit);
    if (iPictureSet == 1) imgNo->clear();
    else imgNo->setPixmap(bRightLit ? m_rightLit : m_rightUnlit);
}

// The response is stored before the loop is ended, because Run tests it as soon as exec returns
// and would start waiting again on a 2.
void frmCommonDiag::Answer(int iResponse) {
    m_iResponse = iResponse;
    m_loop.quit();
}

// Changes the text and gives no answer, so the dialog stays open for another try.
void frmCommonDiag::WrongPassword() { ShowMessageText(QString::fromLatin1(kWrongPassword)); }

// A long message is set a little smaller first; one still too long for the
// box at the smallest size gets a scroll bar and opens at its top. A word
// wider than the box breaks where it must.
void frmCommonDiag::ShowMessageText(const QString& sMessage) {
    constexpr int kLargest = 12, kSmallest = 10;
    const QSize box = scrMessage->size();
    QFont largest = lblMessage->font();
    largest.setBold(true);
    largest.setPixelSize(kLargest);
    // Breaks the words for the worst case, the largest font beside a scroll bar, so the same text
    // also fits at smaller sizes and at full width.
    const QString sText = BreakableWords(sMessage, QFontMetrics(largest),
                                         box.width() - scrMessage->verticalScrollBar()->sizeHint().width() - 2);
    // Measures the wrapped text at a size and width. The rectangle is made very tall so that its
    // height puts no limit on the result.
    auto heightAt = [&](int iPixels, int iWidth) {
        QFont f = lblMessage->font();
        f.setBold(true);
        f.setPixelSize(iPixels);
        return QFontMetrics(f).boundingRect(QRect(0, 0, iWidth, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, sText).height();
    };
    // Tries 12, then 11, then 10 pixels and stops at the first size that fits: a text too high at
    // 12 but not at 11 is shown at 11 without a scroll bar.
    int iPixels = kLargest;
    while (iPixels > kSmallest && heightAt(iPixels, box.width()) > box.height())
        --iPixels;
    const bool bScroll = heightAt(iPixels, box.width()) > box.height();
    const int iWidth = bScroll ? box.width() - scrMessage->verticalScrollBar()->sizeHint().width() - 2 : box.width();
    lblMessage->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: %1px;").arg(iPixels));
    lblMessage->setText(sText);
    scrMessage->setVerticalScrollBarPolicy(bScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The bar narrows the text and may add lines, so the height is measured again at the new
    // width. Without a bar the label just fills the box.
    lblMessage->resize(iWidth, bScroll ? std::max(box.height(), heightAt(iPixels, iWidth) + 4) : box.height());
    scrMessage->verticalScrollBar()->setValue(0);
}

// The Yes, Continue or Load side. Once an answer is given further presses are ignored, so a second
// click can't change the result.
void frmCommonDiag::LeftButton() {
    if (m_iResponse != 2) return;
    switch (iReplyKind) {
    case 0:
        Answer(1);
        return;
    case 1: {
        std::int16_t iTeamId = 0;
        std::int16_t iTeamPassword = 0;
        const std::string sChosen = cmbTeam->currentText().toStdString();
        // The first team with the chosen text wins and empty slots are passed over. If none
        // matches, the id stays 0 and the login is refused below.
        auto& teams = modGlobals::g_oTeams.Get();
        for (std::int16_t i = 1; i <= teams.Count(); ++i) {
            const auto pTeam = teams.Item(i);
            if (pTeam && pTeam->GetTeamName() + " " + pTeam->GetNickname() == sChosen) {
                iTeamId = pTeam->Id;
                iTeamPassword = pTeam->iPassword;
                break;
            }
        }
        std::optional<double> typed;
        if (txtPassword->isVisible())
            typed = ReadNumber(txtPassword->text());
        auto& config = modGlobals::g_oConfig.Get();
        // Either the team's own password or config.iMultiplayer opens the team. They are compared
        // as numbers, so "0042" equals 42, and an empty box, being no number, is refused.
        if (iTeamId > 0 && typed && (*typed == config.iMultiplayer || *typed == iTeamPassword)) {
            // The chosen team is passed on through the configuration; the caller of the login
            // learns just whether it was accepted.
            config.iTeamSelected = iTeamId;
            iAccepted = 1;
            Answer(1);
        } else {
            WrongPassword();
        }
        return;
    }
    case 2:
        // Takes the stored name and not the shown one, which may have "?" in place of some
        // characters. With no entry selected the pick is empty but still counts as an answer.
        sPicked = cmbTeam->currentIndex() >= 0 ? cmbTeam->currentData().toByteArray().toStdString() : std::string();
        Answer(1);
        return;
    case 3:
        // The text goes back as typed, with blanks at its ends kept.
        sPicked = txtPassword->text().toStdString();
        Answer(1);
        return;
    case 4: {
        const std::optional<double> typed = ReadNumber(txtPassword->text());
        // A wrong number keeps the dialog open. An empty box or text that is no number closes it
        // without setting iAccepted, and LoadCommishMessage then returns "0".
        if (typed) {
            if (*typed != modGlobals::g_oConfig->iMultiplayer) {
                WrongPassword();
                return;
            }
            iAccepted = 1;
        }
        Answer(1);
        return;
    }
    default:
        Answer(1);
    }
}

// The No or Cancel side, also used by Run when the application is ending. It answers 0, which the
// pick operations turn into an empty optional.
void frmCommonDiag::RightButton() {
    if (m_iResponse != 2) return;
    if (iReplyKind == 2) sPicked = "None";
    Answer(0);
}

// Returns true when the key was used, so the callers know whether to pass it on. Both keys work on
// a plain message too, where the answer is not looked at.
bool frmCommonDiag::HandleKey(int iKey) {
    if (iKey != Qt::Key_Y && iKey != Qt::Key_N) return false;
    if (txtPassword->isVisible()) return false; // the letters go into the box
    if (iKey == Qt::Key_Y) LeftButton();
    else RightButton();
    return true;
}

void frmCommonDiag::keyPressEvent(QKeyEvent* pEvent) {
    if (HandleKey(pEvent->key())) return;
    QDialog::keyPressEvent(pEvent);
}

// Handles the mouse for the labels and the background, and the hotkeys for the list; what it does
// not use goes on to QDialog.
bool frmCommonDiag::eventFilter(QObject* pWatched, QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        // The hotkeys also work while the list has the focus.
        if (pWatched == cmbTeam && HandleKey(static_cast<QKeyEvent*>(pEvent)->key())) return true;
        break;
    case QEvent::MouseMove: {
        if (pWatched == lblBar && m_bDragging) {
            // Keeps the grabbed point under the mouse: a press at 500, 300 on a dialog at 460, 290
            // stores the offset 40, 10, and a move to 520, 310 puts the dialog at 480, 300.
            move(static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
        // The labels are smaller than the pictures under them. On the rim of the left picture the
        // button lights just for set 3; on the rim of the right one the state stays as it is;
        // elsewhere both go dark.
        if (pWatched == lblContinue || pWatched == lblYes) SetLit(true, false);
        else if (pWatched == lblNo) SetLit(false, true);
        else if (pWatched == imgContinue) SetLit(iPictureSet == 3, false);
        else if (pWatched != imgNo) SetLit(false, false);
        break;
    }
    case QEvent::MouseButtonPress:
        if (pWatched == lblBar && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
            // Dragging the bar moves the dialog, which has no caption bar.
            m_bDragging = true;
            m_dragOffset = static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pWatched == lblBar) {
            // Letting go of any button over the bar ends the drag.
            m_bDragging = false;
            return true;
        }
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        // Qt sends the release to the widget that was pressed, so the position is checked:
        // pressing a button, sliding off it and letting go does nothing.
        if (pMouse->button() != Qt::LeftButton || !pWidget || !pWidget->rect().contains(pMouse->position().toPoint()))
            break;
        if (pWatched == lblContinue || pWatched == lblYes || pWatched == imgContinue) {
            LeftButton();
            return true;
        }
        if (pWatched == lblNo || pWatched == imgNo) {
            RightButton();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

// QDialog calls this on Escape. Its own version would hide the dialog while Run still waits for an
// answer.
void frmCommonDiag::reject() {
    // Only the two buttons answer the dialog.
}

// Refuses a close asked for by the system, such as Alt+F4 on Windows, until there is an answer;
// otherwise the dialog would vanish with the loop still running.
void frmCommonDiag::closeEvent(QCloseEvent* pEvent) {
    if (m_iResponse == 2) pEvent->ignore();
    else QDialog::closeEvent(pEvent);
}

void frmCommonDiag::focusOutEvent(QFocusEvent* pEvent) {
    QDialog::focusOutEvent(pEvent);
    // Focus that leaves the dialog altogether comes straight back.
    QWidget* pNew = QApplication::focusWidget();
    // focusWidget is null when another program takes the focus, so the dialog does not pull the
    // user back from there. The timer lets the present focus change finish first.
    if (m_iResponse == 2 && pNew && !isAncestorOf(pNew) && pNew != this)
        QTimer::singleShot(0, this, [this] {
            // Asked again because the dialog may have been answered before the timer fired.
            if (m_iResponse == 2) activateWindow();
        });
}

// --- The operations ---

void frmCommonDiag::LoadOKMessage(const std::string& sMessage) {
    std::unique_ptr<frmCommonDiag> p(Open(kMessage, QString::fromStdString(sMessage)));
}

// Gives 1 for Yes and 0 for No, and also 0 when the application ends during the wait.
std::int16_t frmCommonDiag::LoadYesNoMessage(const std::string& sMessage) {
    std::unique_ptr<frmCommonDiag> p(Open(kYesNo, QString::fromStdString(sMessage)));
    return p->m_iResponse == 1 ? 1 : 0;
}

// An empty optional means refused. An optional holding an empty string means the user confirmed
// with nothing in the list.
std::optional<std::string> frmCommonDiag::LoadSaveGames() {
    std::unique_ptr<frmCommonDiag> p(Open(kSavePick, QString()));
    if (p->m_iResponse != 1) return std::nullopt;
    return p->sPicked;
}

std::optional<std::string> frmCommonDiag::LoadDeleteGames() {
    std::unique_ptr<frmCommonDiag> p(Open(kDeletePick, QString()));
    if (p->m_iResponse != 1) return std::nullopt;
    return p->sPicked;
}

// Returns the full path of the picked file, unlike the two picks above, which return the bare
// folder name.
std::optional<std::string> frmCommonDiag::LoadGameplans(std::int16_t iGameplan) {
    std::unique_ptr<frmCommonDiag> p(Open(kGameplanPick, QString(), {}, iGameplan));
    if (p->m_iResponse != 1) return std::nullopt;
    const auto folder = platform::DataPath("\\gameplan\\");
    // Confirming an empty list gives the gameplan folder itself, with a separator at its end.
    if (p->sPicked.empty()) return (folder / "").string();
    return platform::ChildPath(folder, p->sPicked).string();
}

std::int16_t frmCommonDiag::LoadComboMessage(const std::string& sMessage, const std::vector<std::string>& teamEntries) {
    std::unique_ptr<frmCommonDiag> p(Open(kTeamLogin, QString::fromStdString(sMessage), teamEntries));
    return 0;
}

// On 1 the team chosen is already in the configuration's iTeamSelected; on 0 this dialog has left
// that value alone.
std::int16_t frmCommonDiag::LoadComboMessage2(const std::string& sMessage, const std::vector<std::string>& teamEntries) {
    std::unique_ptr<frmCommonDiag> p(Open(kTeamLogin2, QString::fromStdString(sMessage), teamEntries));
    return p->iAccepted == 1 ? 1 : 0;
}

// Cancel gives "0", the same text as a typed 0.
std::string frmCommonDiag::LoadReplyMessage(const std::string& sMessage) {
    std::unique_ptr<frmCommonDiag> p(Open(kReply, QString::fromStdString(sMessage)));
    return p->m_iResponse == 1 ? p->sPicked : std::string("0");
}

// Gives "1" after the matching number was typed; Cancel, an empty box and text that is no number
// give "0".
std::string frmCommonDiag::LoadCommishMessage(const std::string& sMessage) {
    std::unique_ptr<frmCommonDiag> p(Open(kCommish, QString::fromStdString(sMessage)));
    return p->iAccepted == 1 ? "1" : "0";
}
