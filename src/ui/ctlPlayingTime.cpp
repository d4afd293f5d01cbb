/*
 * Lays out a grid of captioned percentage boxes on a form and passes text between them and
 * m_model. The boxes and the model each hold a copy of the values: TakeBoxes carries typed text
 * into the model, ShowBoxes writes the model back. Suggesting and saving take the boxes first and
 * show them afterwards, while loading only shows, so text typed before a load is dropped.
 */
#include "ui/ctlPlayingTime.h"

#include "ui/modScreenParts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Four columns of five places; the all-starters box takes the last place of
// the last column whatever the side, so both screens line it up alike.
constexpr int kPlayingTimeColumnWidth = 190;
constexpr int kPlayingTimeRowHeight = 24;
constexpr int kPlayingTimeCaptionWidth = 148;
constexpr int kPlayingTimeBoxWidth = 34;

// Places count from 1 down each column: place 7 gives column 1, row 1, so x 190 and y 24; place 20
// gives x 570 and y 96.
QRect PlaceOf(int iPlace) {
    const int iColumn = (iPlace - 1) / 5, iRow = (iPlace - 1) % 5;
    return QRect(iColumn * kPlayingTimeColumnWidth, iRow * kPlayingTimeRowHeight, kPlayingTimeColumnWidth, kPlayingTimeRowHeight);
}

} // namespace

ctlPlayingTime::ctlPlayingTime(QWidget* pForm, bool bOffense) : QWidget(pForm), m_model(bOffense) {
    setObjectName(QStringLiteral("ctlPlayingTime"));
    setGeometry(10, 470, 4 * kPlayingTimeColumnWidth, 5 * kPlayingTimeRowHeight);
    for (std::int16_t i = 1; i <= kBoxes; ++i) {
        const std::string sCaption = clsPlayingTimeModel::Caption(bOffense, i);
        // A box without a caption is never built; its null entries are what TakeBoxes and
        // ShowBoxes test for.
        if (sCaption.empty())
            continue;
        const QRect place = PlaceOf(i == clsPlayingTimeModel::kAllStarters ? 20 : i);
        auto* pCaption = new QLabel(this);
        pCaption->setTextFormat(Qt::PlainText);
        pCaption->setObjectName(QStringLiteral("lblStarter_%1").arg(i));
        pCaption->setGeometry(place.left(), place.top(), kPlayingTimeCaptionWidth, kPlayingTimeRowHeight - 2);
        pCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pCaption->setText(modScreenParts::Text(sCaption));
        lblStarter[static_cast<std::size_t>(i)] = pCaption;
        auto* pBox = new QLineEdit(this);
        pBox->setObjectName(QStringLiteral("txtStarter_%1").arg(i));
        pBox->setGeometry(place.left() + kPlayingTimeCaptionWidth + 4, place.top() + 1, kPlayingTimeBoxWidth, kPlayingTimeRowHeight - 3);
        pBox->setMaxLength(3);
        txtStarter[static_cast<std::size_t>(i)] = pBox;
    }
}

void ctlPlayingTime::TakeBoxes() {
    for (std::int16_t i = 1; i <= kBoxes; ++i)
        if (QLineEdit* pBox = txtStarter[static_cast<std::size_t>(i)])
            m_model.SetBox(i, pBox->text().toStdString());
}

void ctlPlayingTime::ShowBoxes() {
    for (std::int16_t i = 1; i <= kBoxes; ++i)
        if (QLineEdit* pBox = txtStarter[static_cast<std::size_t>(i)])
            pBox->setText(modScreenParts::Text(m_model.Box(i)));
}

void ctlPlayingTime::LoadPT(const std::string& sTeamId) {
    m_model.LoadPT(sTeamId);
    ShowBoxes();
}

void ctlPlayingTime::SuggestPT() {
    TakeBoxes();
    m_model.SuggestPT();
    ShowBoxes();
}

bool ctlPlayingTime::SavePT(const std::string& s4thDownAttempts, const std::string& sMaxFGRange) {
    TakeBoxes();
    const bool bSaved = m_model.SavePT(s4thDownAttempts, sMaxFGRange);
    // Shown even when nothing was stored, so the boxes agree with the model after a refusal too.
    ShowBoxes();
    return bSaved;
}
