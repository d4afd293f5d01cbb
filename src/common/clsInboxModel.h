// The inbox without its widgets: the user's team's e-mails and those to every
// team, newest first, in pages of 22 rows; the summary counts, the preview,
// the message popup with its read mark, the delete and the take-action
// dispatcher. The screen (ui/frmEmail) draws this state and hands every click
// on; messages and questions go through the host.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsInboxModel {
public:
    static constexpr std::int16_t kScreenId = 10;
    static constexpr std::int16_t kRows = 22;

    // One row of the page as the screen shows it.
    struct PageRow {
        std::int32_t lId = 0; // 0: a blank row
        std::string sMarker;  // "urgent", "unread" or "" (no picture)
        std::string sWeek;    // stage code and two-digit week ("SN 03")
        std::string sCategory;
        std::string sSubject;
        std::string sFrom;
    };
    // The e-mail opened in the popup.
    struct Popup {
        std::string sSubject, sWeek, sCategory, sFrom, sMessage, sMarker;
        bool bFixedPitch = false;
    };

    // --- The selection (what Print, Delete and Take action work on) ---
    std::int32_t lFirst = 1;          // list position on row 1
    std::int32_t lEmailCount = 0;     // e-mails listed
    std::int16_t iPointer = 1;        // page row of the selection
    std::int32_t lSelectedEmail = 0;  // its Id, 0 until one is chosen
    std::int16_t iAction = 0;         // its take-action code
    std::int32_t lPlayer = 0;         // the recruit or team it names
    std::int16_t iEmailWeek = 0;      // its week
    std::int16_t iPopup = 0;          // 1 while the popup is open

    // Opening the screen: first e-mail, row 1, the list, the counts, and the
    // newest e-mail chosen for the preview.
    void Open();
    // Rebuilds the id list of the user's team and the page (the page keeps its
    // place as far as the shorter list allows).
    void LoadEmails();
    void LoadEmailPage();
    // New, total and per-category counts (1 to 7 as the screen lists them),
    // counted when the screen opens, when a mail is read and after a removal.
    void LoadEmailTotals();

    // The scroll bar: its range, whether it moves, and the page it shows.
    std::int32_t BarMax() const;
    bool BarEnabled() const;
    std::int32_t BarValue() const { return lFirst; }
    // The bar moved to a value (a drag, a click on its track): the page follows
    // while the list is longer than a page and the popup is closed. A page
    // whose reading is refused is not moved to: the inbox keeps the page and
    // the place it showed, and the error goes on.
    void ScrollTo(std::int32_t lValue);
    // One wheel turn or scroll key: negative (toward the user) one row down,
    // moved as ScrollTo moves.
    void ScrollBy(std::int32_t lDelta);

    const PageRow& Row(std::int16_t r) const { return m_rows.at(static_cast<std::size_t>(r)); }
    std::int32_t IdAt(std::int32_t lPos) const;
    std::int32_t Count(std::int16_t iLine) const { return m_alCounts.at(static_cast<std::size_t>(iLine)); }

    // The row pointer: the row it stands on, 0 while hidden.
    std::int16_t PointerRow() const { return m_iPointerRow; }
    void SelectRow(std::int16_t r) { m_iPointerRow = r; }
    // A click on page row r (0 the header) and the mouse over it. A mail whose
    // reading is refused is not picked: the inbox keeps the mail it showed,
    // selected, and the error goes on.
    void PreviewRow(std::int16_t r);
    void HoverRow(std::int16_t r);
    // Shows the e-mail at a list position in the preview and makes it the selection.
    void LoadPreviewMessage(std::int32_t lPos);
    const std::string& PreviewSubject() const { return m_sPrevSubject; }
    const std::string& PreviewMessage() const { return m_sPrevMessage; }
    bool PreviewFixedPitch() const { return m_bPrevFixed; }
    bool SubjectMarkerShown() const { return m_bSubjectMarker; }

    // How often an e-mail was loaded into the preview and into the popup: each
    // load puts out the lit button picture of its pane.
    std::uint32_t PreviewLoads() const { return m_uPreviewLoads; }
    std::uint32_t PopupLoads() const { return m_uPopupLoads; }

    // A double click on page row r opens its e-mail in the popup and marks it
    // read; the row's marker goes until the page is filled again. One whose
    // reading or read mark is refused leaves the inbox as it was.
    void DoubleClickRow(std::int16_t r);
    void LoadEmailPopup(std::int32_t lPos);
    const Popup& PopupShown() const { return m_popup; }
    // Hides the popup and lets the team summary recount the new mail: the
    // corner follows a read only then, and after a delete.
    void ClosePopup();

    // Deletes the selected e-mail without a question and previews the one
    // that now stands on the selected row.
    void DeleteSelected();

    // Whether the take-action button lights for the selection.
    bool ActionLit() const { return iAction > 0; }
    // Carries out the selected e-mail's action. Returns the router key of a
    // screen to open ("" for none); the caller opens it.
    std::string TakeAction();

    // The message text is set in a fixed-pitch font for the column-aligned
    // reports: these three phrases, exact case, anywhere in the subject.
    static bool IsFixedPitch(const std::string& sSubject);
    // The week column: stage code, a blank, at least two digits.
    static std::string WeekText(const std::string& sCode, std::int16_t iWeek);

private:
    void Clamp();
    void AfterRemoval();
    void JobOffer();
    void WatchRecruit();
    void BookVisit();
    void SwitchConference();

    std::vector<std::int32_t> m_alIds{0}; // list positions 1 .. count
    std::array<PageRow, kRows + 1> m_rows{};
    std::array<std::int32_t, 8> m_alCounts{};
    std::int16_t m_iPointerRow = 0;
    std::string m_sPrevSubject, m_sPrevMessage;
    bool m_bPrevFixed = false;
    bool m_bSubjectMarker = false;
    Popup m_popup;
    std::uint32_t m_uPreviewLoads = 0, m_uPopupLoads = 0;
};
