#pragma once
// The inbox (screen id 10, router key "Email"): the user's team's e-mails and
// those to every team, 22 rows a page, the summary counts, the preview, the
// message popup and the Delete, Take action and Print buttons. All it knows
// lives in clsInboxModel; the form draws that state and hands every click,
// double click, wheel turn and key on. Texts are shown as plain text.
#include "common/clsInboxModel.h"
#include "ui/frmListScreen.h"

#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QScrollArea;
class QPlainTextEdit;
class QWidget;
class dtVisualScrollBar;

class frmEmail : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsInboxModel::kScreenId;
    static constexpr int kRows = clsInboxModel::kRows;

    explicit frmEmail(QWidget* pParent = nullptr);
    ~frmEmail() override;

    // What the router does for "Email": the screen made, filled and shown.
    static frmEmail* Open(QWidget* pParent = nullptr);

    clsInboxModel& Model() { return m_model; }

    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;
    // Page Up and Page Down move the preview of a long e-mail.
    void ExtKeyDown(int iKey) override;

    // Element 0 is the column heading.
    std::array<QLabel*, kRows + 1> imgEmail{}, lblWeek{}, lblCategory{}, lblSubject{}, lblFrom{};
    std::array<QLabel*, 7> lblSummary{};
    std::array<QLabel*, 8> lblEmailData{}; // 1 to 7
    QLabel* imgPointer = nullptr;
    QLabel* imgSubject = nullptr;
    QLabel* lblPrevSubject = nullptr;
    QLabel* lblPrevMessage = nullptr;
    // The preview pane: a long e-mail scrolls in it by the wheel over it or the page keys.
    QScrollArea* scrPrevMessage = nullptr;
    QLabel* lblDelete = nullptr;
    QLabel* lblAction = nullptr;
    QLabel* lblPrint = nullptr;
    QLabel* imgEmailButton = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;

    // The message popup.
    QWidget* picPopup = nullptr;
    QLabel* imgPopup = nullptr;
    QLabel* lblPopWeek = nullptr;
    QLabel* lblPopCategory = nullptr;
    QLabel* lblPopFrom = nullptr;
    QLabel* lblPopSubject = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    std::array<QLabel*, 5> lblPopUpButton{}; // 1 Print, 2 Take action, 3 Close, 4 Delete
    QLabel* imgPopupButton = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(QWidget* pOn, const QString& sName, const QRect& place, bool bWatched);
    void Render();
    void RenderBar();
    void TakeAction();
    std::int16_t RowOf(QObject* pWatched) const;

    clsInboxModel m_model;
    bool m_bRendering = false;
    std::uint32_t m_uPreviewLoadsShown = 0, m_uPopupLoadsShown = 0;
};
