#pragma once
// A play diagram's field, as both sides draw it: the field picture, the
// assignment pictures over it, then the eleven player markers and their
// position labels, each placed from a DiagramElement at 15 twips a pixel and
// one scale factor for the panel it is fitted into. A click on a label reports
// its index (1 to 11).
#include "playbook/DiagramElement.h"

#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QLabel;

class ctlPlayField : public QWidget {
    Q_OBJECT
public:
    // The field picture (full path) and its size in twips; the children are
    // named sLabelName(i), sMarkerName(i) and sPictureName(i), i from 1.
    ctlPlayField(QWidget* pParent, const std::string& sFieldPath, std::int32_t lFieldWidth, std::int32_t lFieldHeight,
                 const std::string& sLabelName, const std::string& sMarkerName, const std::string& sPictureName,
                 int iPictures);

    // The scale that fits the field into a panel of that many pixels, and the
    // widget placed and sized there; the diagram keeps its proportions.
    void FitInto(const QRect& panel);
    double Scale() const { return m_dScale; }

    // Lays the diagram's parts out: element 0 of each span is unused.
    void Apply(std::span<const DiagramElement> labels, std::span<const DiagramElement> markers,
               std::span<const DiagramElement> pictures);

    // A click on label i (what a mouse click does; tests call it too).
    void ClickLabel(int i);
    std::function<void(int)> fnLabelClick;

    QLabel* LabelAt(int i) const { return m_apLabels.at(static_cast<std::size_t>(i)); }
    QLabel* MarkerAt(int i) const { return m_apMarkers.at(static_cast<std::size_t>(i)); }
    QLabel* PictureAt(int i) const { return m_apPictures.at(static_cast<std::size_t>(i)); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    int Px(std::int32_t lTwips) const;
    void Place(QLabel* pLabel, const DiagramElement& e, std::int32_t lWidth, std::int32_t lHeight);
    void ShowPicture(QLabel* pLabel, const DiagramElement& e);
    void StandOnMarker(QLabel* pLabel, const QRect& marker);
    const QPixmap& Scaled(const std::string& sPath);

    std::string m_sFieldPath;
    std::int32_t m_lFieldWidth, m_lFieldHeight;
    double m_dScale = 1.0;
    QLabel* m_pField = nullptr;
    std::vector<QLabel*> m_apLabels, m_apMarkers, m_apPictures; // element 0 null
    std::map<std::string, QPixmap> m_pictures; // scaled pictures by path
};
