#pragma once
// The page window: a written page (card, box score, e-mail, game log) shown in a
// window of its own, so several can be open at once and each can be printed.
#include <string>

class QWidget;

namespace frmHTML {

// Opens a new page window over pParent showing the file; a file that cannot be
// read opens nothing. Returns the window (owned by Qt, deleted on close).
QWidget* ShowHTMLReport(QWidget* pParent, const std::string& sPath, const std::string& sCaption, int iWidth,
                        bool bHtml = true);

} // namespace frmHTML
