#include "common/clsInboxModel.h"

#include "common/modEmails.h"
#include "common/modNavigation.h"
#include "common/modTeamSummary.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modMultiplayer.h"

#include <algorithm>
#include <optional>

namespace {

std::int16_t UserTeam() { return modGlobals::g_oConfig->iTeamSelected; }

std::optional<platform::DbRow> EmailRow(std::int32_t lId) {
    return modDatabase::g_dbStats.QueryRow("SELECT * FROM Emails WHERE Id = ?", {lId});
}

std::int16_t AsInt16(const platform::DbValue& v) { return static_cast<std::int16_t>(v.AsLong()); }

std::string Marker(const platform::DbRow& row) {
    if (row["Importance"].AsLong() == 1)
        return "urgent";
    if (row["Read"].AsLong() == 0)
        return "unread";
    return {};
}

} // namespace

bool clsInboxModel::IsFixedPitch(const std::string& sSubject) {
    for (const char* s : {"Recruit Recommendations", "Potential Transfer", "Post-Game Report"})
        if (sSubject.find(s) != std::string::npos)
            return true;
    return false;
}

std::string clsInboxModel::WeekText(const std::string& sCode, std::int16_t iWeek) {
    const std::string sWeek = std::to_string(iWeek);
    return sCode + " " + (iWeek >= 0 && iWeek < 10 ? "0" + sWeek : sWeek);
}

void clsInboxModel::Open() {
    lFirst = 1;
    iPointer = 1;
    iPopup = 0;
    lSelectedEmail = 0;
    iAction = 0;
    lPlayer = 0;
    iEmailWeek = 0;
    m_iPointerRow = 0;
    m_bSubjectMarker = false;
    m_sPrevSubject.clear();
    m_sPrevMessage.clear();
    LoadEmails();
    LoadEmailTotals();
    PreviewRow(1);
}

void clsInboxModel::LoadEmails() {
    m_alIds.assign(1, 0);
    for (const auto& row : modDatabase::g_dbStats.Query(
             "SELECT Id FROM Emails WHERE TeamId = ? OR TeamId = 0 ORDER BY Id DESC", {UserTeam()}))
        m_alIds.push_back(static_cast<std::int32_t>(row[0].AsLong()));
    lEmailCount = static_cast<std::int32_t>(m_alIds.size()) - 1;
    Clamp();
    LoadEmailPage();
}

void clsInboxModel::Clamp() {
    // A page shorter than the list is never shown part empty: the page keeps
    // its place as far as the list allows.
    if (!BarEnabled())
        lFirst = 1;
    else
        lFirst = std::clamp<std::int32_t>(lFirst, 1, BarMax());
}

std::int32_t clsInboxModel::BarMax() const { return lEmailCount >= kRows + 2 ? lEmailCount - (kRows - 1) : 2; }

bool clsInboxModel::BarEnabled() const { return lEmailCount > kRows; }

std::int32_t clsInboxModel::IdAt(std::int32_t lPos) const {
    if (lPos < 1 || lPos >= static_cast<std::int32_t>(m_alIds.size()))
        return 0;
    return m_alIds[static_cast<std::size_t>(lPos)];
}

void clsInboxModel::LoadEmailPage() {
    for (std::int16_t r = 1; r <= kRows; ++r) {
        PageRow& row = m_rows[static_cast<std::size_t>(r)];
        row = PageRow{};
        const std::int32_t lId = IdAt(lFirst + r - 1);
        if (lId == 0)
            continue;
        const auto data = EmailRow(lId);
        if (!data)
            continue;
        row.lId = lId;
        row.sMarker = Marker(*data);
        row.sCategory = modEmails::GetCategoryName(AsInt16((*data)["Category"]));
        row.sFrom = (*data)["From"].AsText();
        row.sSubject = (*data)["Subject"].AsText();
        row.sWeek = WeekText((*data)["Stage"].AsText(), AsInt16((*data)["Week"]));
    }
}

void clsInboxModel::LoadEmailTotals() {
    m_alCounts.fill(0);
    // A failing count leaves what was counted so far.
    try {
        for (const auto& row :
             modDatabase::g_dbStats.Query("SELECT Category, \"Read\" FROM Emails WHERE TeamId = ? OR TeamId = 0",
                                          {UserTeam()})) {
            ++m_alCounts[2];
            if (row[1].AsLong() == 0)
                ++m_alCounts[1];
            const long long lCategory = row[0].AsLong();
            if (lCategory >= 1 && lCategory <= 5)
                ++m_alCounts[static_cast<std::size_t>(lCategory + 2)];
        }
    } catch (const std::exception&) {
    }
}

void clsInboxModel::ScrollTo(std::int32_t lValue) {
    if (iPopup == 1)
        return;
    // The page moves read whole, or stays where it was with its rows: a row
    // never shows one mail while a click on it reaches another.
    modNavigation::FillWhole(
        [&] {
            lFirst = lValue;
            Clamp();
            LoadEmailPage();
        },
        *this);
}

void clsInboxModel::ScrollBy(std::int32_t lDelta) {
    if (iPopup == 1 || !BarEnabled())
        return;
    if (lDelta < 0) {
        if (lFirst < BarMax())
            ScrollTo(lFirst + 1);
    } else if (lFirst > 1) {
        ScrollTo(lFirst - 1);
    }
}

void clsInboxModel::PreviewRow(std::int16_t r) {
    if (iPopup == 1)
        return;
    if (r >= 1 && r <= kRows && IdAt(lFirst + r - 1) != 0) {
        // The mail picked becomes the selection with its preview read whole,
        // or the inbox keeps the one it showed: Delete and Take action never
        // reach a mail the preview does not show.
        modNavigation::FillWhole(
            [&] {
                iPointer = r;
                lSelectedEmail = IdAt(lFirst + r - 1);
                m_iPointerRow = r;
                LoadPreviewMessage(lFirst + r - 1);
            },
            *this);
        return;
    }
    // The header or a blank row: the pointer goes back to the selected row,
    // also when that row is blank (an empty inbox, or a delete that left it so).
    m_iPointerRow = iPointer >= 1 && iPointer <= kRows ? iPointer : 0;
}

void clsInboxModel::HoverRow(std::int16_t r) {
    if (iPopup == 1)
        return;
    m_iPointerRow = r >= 1 && r <= kRows && IdAt(lFirst + r - 1) != 0 ? r : 0;
}

void clsInboxModel::LoadPreviewMessage(std::int32_t lPos) {
    const std::int32_t lId = IdAt(lPos);
    if (lId > 0) {
        lSelectedEmail = lId;
        iAction = 0;
        if (const auto row = EmailRow(lId)) {
            m_sPrevSubject = (*row)["Subject"].AsText();
            m_bPrevFixed = IsFixedPitch(m_sPrevSubject);
            m_sPrevMessage = (*row)["Message"].AsText();
            iAction = AsInt16((*row)["ActionButton"]);
            lPlayer = static_cast<std::int32_t>((*row)["Player"].AsLong());
            iEmailWeek = AsInt16((*row)["Week"]);
        }
        ++m_uPreviewLoads;
    }
    m_bSubjectMarker = true;
}

void clsInboxModel::DoubleClickRow(std::int16_t r) {
    if (r < 1 || r > kRows || IdAt(lFirst + r - 1) == 0)
        return;
    // Opened with its read mark written, or not at all: a mark refused leaves
    // the popup (or the preview) on the mail it showed, and the selection with it.
    modNavigation::FillWhole(
        [&] {
            LoadEmailPopup(lFirst + r - 1);
            m_rows[static_cast<std::size_t>(r)].sMarker.clear();
        },
        *this);
}

void clsInboxModel::LoadEmailPopup(std::int32_t lPos) {
    const std::int32_t lId = IdAt(lPos);
    if (lId <= 0)
        return;
    const auto row = EmailRow(lId);
    iAction = 0;
    if (!row)
        return;
    lSelectedEmail = lId;
    Popup& p = m_popup;
    p.sSubject = (*row)["Subject"].AsText();
    p.bFixedPitch = IsFixedPitch(p.sSubject);
    p.sWeek = modEmails::StageNameFromCode((*row)["Stage"].AsText()) + " week " + (*row)["Week"].AsText();
    p.sCategory = modEmails::GetCategoryName(AsInt16((*row)["Category"]));
    p.sFrom = (*row)["From"].AsText();
    p.sMessage = (*row)["Message"].AsText();
    iAction = AsInt16((*row)["ActionButton"]);
    lPlayer = static_cast<std::int32_t>((*row)["Player"].AsLong());
    iEmailWeek = AsInt16((*row)["Week"]);
    p.sMarker = Marker(*row);
    ++m_uPopupLoads;
    modDatabase::g_dbStats.Execute("UPDATE Emails SET \"Read\" = 1 WHERE Id = ?", {lId});
    iPopup = 1;
    // This screen's New Messages follows the read mark at once, so that it
    // never contradicts the list; the summary panel's corner waits for the
    // popup to close.
    LoadEmailTotals();
}

void clsInboxModel::ClosePopup() {
    iPopup = 0;
    modTeamSummary::LoadNewEmails();
}

void clsInboxModel::AfterRemoval() {
    ClosePopup();
    LoadEmails();
    LoadEmailTotals();
    m_sPrevSubject.clear();
    m_sPrevMessage.clear();
    PreviewRow(iPointer);
}

void clsInboxModel::DeleteSelected() {
    // The row goes first: a delete the database refuses leaves the mail, and
    // the list of deleted mails a coach file carries, as they were.
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = ?", {lSelectedEmail});
    modMultiplayer::AddDeletedEmail(lSelectedEmail);
    // Deleted: the list read again after it is the screen, not the delete.
    modGlobals::ChangeMade();
    AfterRemoval();
}
