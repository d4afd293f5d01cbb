#include "ui/ctlPlayField.h"

#include "ui/modScreenParts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// A label's text colour, red + 256 green + 65536 blue.
QColor PlayFieldRgb(std::int32_t lColour) { return QColor(lColour & 0xFF, (lColour >> 8) & 0xFF, (lColour >> 16) & 0xFF); }

// A label's size in twips.
constexpr std::int32_t kLabelWidth = 465;
constexpr std::int32_t kLabelHeight = 195;
constexpr std::int32_t kMarkerWidth = 465;
constexpr std::int32_t kMarkerHeight = 225;
// The pixels a caption keeps clear of each side of its marker.
constexpr int kCaptionMargin = 2;

} // namespace

ctlPlayField::ctlPlayField(QWidget* pParent, const std::string& sFieldPath, std::int32_t lFieldWidth,
                           std::int32_t lFieldHeight, const std::string& sLabelName, const std::string& sMarkerName,
                           const std::string& sPictureName, int iPictures)
    : QWidget(pParent), m_sFieldPath(sFieldPath), m_lFieldWidth(lFieldWidth), m_lFieldHeight(lFieldHeight) {
    m_pField = new QLabel(this);
    m_pField->setObjectName(QStringLiteral("imgField"));
    m_pField->setScaledContents(true);
    // Pictures, then markers, then labels, so the labels lie on top; only the labels take clicks.
    const auto Make = [this](std::vector<QLabel*>& apLabels, const std::string& sName, int iCount, bool bLabel) {
        apLabels.push_back(nullptr);
        for (int i = 1; i <= iCount; ++i) {
            auto* p = new QLabel(this);
            p->setTextFormat(Qt::PlainText);
            p->setObjectName(QString::fromStdString(sName + "(" + std::to_string(i) + ")"));
            if (bLabel) {
                p->setAlignment(Qt::AlignCenter);
                p->setCursor(Qt::PointingHandCursor);
                p->installEventFilter(this);
            } else {
                p->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            p->hide();
            apLabels.push_back(p);
        }
    };
    Make(m_apPictures, sPictureName, iPictures, false);
    Make(m_apMarkers, sMarkerName, 11, false);
    Make(m_apLabels, sLabelName, 11, true);
    FitInto(QRect(0, 0, TwipsToPixels(lFieldWidth), TwipsToPixels(lFieldHeight)));
}

int ctlPlayField::Px(std::int32_t lTwips) const {
    return static_cast<int>(std::lround(static_cast<double>(lTwips) * m_dScale / kTwipsPerPixel));
}

void ctlPlayField::FitInto(const QRect& panel) {
    const double dWide = static_cast<double>(panel.width()) * kTwipsPerPixel / m_lFieldWidth;
    const double dHigh = static_cast<double>(panel.height()) * kTwipsPerPixel / m_lFieldHeight;
    m_dScale = std::min(dWide, dHigh);
    m_pictures.clear();
    setGeometry(panel.x(), panel.y(), Px(m_lFieldWidth), Px(m_lFieldHeight));
    m_pField->setGeometry(0, 0, width(), height());
    m_pField->setPixmap(modScreenParts::Picture(m_sFieldPath));
    QFont font = this->font();
    font.setPixelSize(std::max(6, Px(150)));
    font.setBold(true);
    for (std::size_t i = 1; i < m_apLabels.size(); ++i)
        m_apLabels[i]->setFont(font);
}

const QPixmap& ctlPlayField::Scaled(const std::string& sPath) {
    auto it = m_pictures.find(sPath);
    if (it == m_pictures.end()) {
        QPixmap picture = modScreenParts::Picture(sPath);
        if (!picture.isNull() && m_dScale != 1.0)
            picture = picture.scaled(std::max(1, static_cast<int>(std::lround(picture.width() * m_dScale))),
                                     std::max(1, static_cast<int>(std::lround(picture.height() * m_dScale))),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = m_pictures.emplace(sPath, picture).first;
    }
    return it->second;
}

void ctlPlayField::Place(QLabel* pLabel, const DiagramElement& e, std::int32_t lWidth, std::int32_t lHeight) {
    pLabel->setGeometry(Px(e.lLeft), Px(e.lTop), Px(lWidth), Px(lHeight));
    pLabel->setVisible(e.bVisible);
}

void ctlPlayField::ShowPicture(QLabel* pLabel, const DiagramElement& e) {
    if (e.sPicture.empty()) {
        pLabel->clear();
        pLabel->setGeometry(Px(e.lLeft), Px(e.lTop), 0, 0);
        pLabel->setVisible(e.bVisible);
        return;
    }
    const QPixmap& picture = Scaled(e.sPicture);
    pLabel->setPixmap(picture);
    pLabel->setGeometry(Px(e.lLeft), Px(e.lTop), picture.width(), picture.height());
    pLabel->setVisible(e.bVisible);
}

void ctlPlayField::Apply(std::span<const DiagramElement> labels, std::span<const DiagramElement> markers,
                         std::span<const DiagramElement> pictures) {
    for (std::size_t i = 1; i < m_apPictures.size() && i < pictures.size(); ++i)
        ShowPicture(m_apPictures[i], pictures[i]);
    for (std::size_t i = 1; i < m_apMarkers.size() && i < markers.size(); ++i) {
        ShowPicture(m_apMarkers[i], markers[i]);
        m_apMarkers[i]->setGeometry(Px(markers[i].lLeft), Px(markers[i].lTop), Px(kMarkerWidth), Px(kMarkerHeight));
        m_apMarkers[i]->setScaledContents(true);
    }
    for (std::size_t i = 1; i < m_apLabels.size() && i < labels.size(); ++i) {
        const DiagramElement& e = labels[i];
        QLabel* p = m_apLabels[i];
        // A position's letters stand on its marker: their colour is made to read on it.
        QColor text = PlayFieldRgb(e.lColour);
        if (i < m_apMarkers.size() && i < markers.size() && markers[i].bVisible && !m_apMarkers[i]->pixmap().isNull()) {
            const QImage marker = m_apMarkers[i]->pixmap().toImage();
            text = modScreenParts::ReadableOn(text, marker.pixelColor(marker.width() / 2, marker.height() / 2));
        }
        p->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.name()));
        Place(p, e, kLabelWidth, kLabelHeight);
        // A caption wider than its marker has room for (three letters on a
        // small diagram) is set smaller rather than run against its sides.
        p->setContentsMargins(kCaptionMargin, 0, kCaptionMargin, 0);
        modScreenParts::SetFittedText(p, QString::fromStdString(e.sCaption), 6);
        p->setToolTip(QString::fromStdString(e.sTooltip));
        if (i < m_apMarkers.size())
            StandOnMarker(p, m_apMarkers[i]->geometry());
    }
}

void ctlPlayField::StandOnMarker(QLabel* pLabel, const QRect& marker) {
    // The label lies 25 twips below its marker's top and ends short of its
    // foot, so letters centred in the label sat low and ran into the marker's
    // foot. They stand on the foot of the label, raised until they stand in
    // the middle of the marker, a row clear of its edges, whatever size the
    // screen sets them in (a tail below the line, as Q's, counted in).
    pLabel->ensurePolished();
    const QFontMetrics metrics(pLabel->font());
    const QString sText = pLabel->text();
    const int iTail = std::max(0, metrics.tightBoundingRect(sText).bottom() + 1);
    // The rows inside the marker's edge, the letters' capitals and tail centred in them.
    const int iInside = marker.height() - 2;
    const int iTop = marker.top() + 1 + std::max(0, iInside - metrics.capHeight() - iTail) / 2;
    const int iBaseline = iTop + metrics.capHeight();
    // On the label's foot, the line's baseline lies its height less its ascent above the foot.
    const int iLine = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, sText).height();
    const int iFoot = pLabel->geometry().bottom() + 1 - (iLine - metrics.ascent());
    pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    pLabel->setContentsMargins(kCaptionMargin, 0, kCaptionMargin, std::max(0, iFoot - iBaseline));
}

void ctlPlayField::ClickLabel(int i) {
    if (fnLabelClick && i >= 1 && i <= 11)
        fnLabelClick(i);
}

bool ctlPlayField::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::IsLeftClick(pWatched, pEvent))
        for (std::size_t i = 1; i < m_apLabels.size(); ++i)
            if (m_apLabels[i] == pWatched) {
                ClickLabel(static_cast<int>(i));
                return true;
            }
    return QWidget::eventFilter(pWatched, pEvent);
}
