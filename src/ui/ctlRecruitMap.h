#pragma once
// The region map and the eighteen recruit rows that the budget and scouting
// screens carry: the labels it places on its form, the hover over the map and
// the view-all button, and the rows of the region shown. The rules are the
// form's clsRecruitMapModel; the form calls MoveOffMap from its own mouse move.
#include "staff/clsRecruitMapModel.h"

#include <QObject>

#include <array>
#include <string>

class QLabel;
class QWidget;

class ctlRecruitMap : public QObject {
    Q_OBJECT
public:
    // The map's top left corner on the form, in pixels; the pointer's places
    // are the form's own.
    static constexpr int kMapLeft = 300, kMapTop = 66, kMapWidth = 340, kMapHeight = 220;

    ctlRecruitMap(QWidget* pForm, clsRecruitMapModel& model, const std::string& sFolder);

    // Shows the model's region: caption, pointer and rows.
    void Refresh();
    void MoveOffMap();

    QLabel* lblMap = nullptr;
    QLabel* imgPointer = nullptr;
    QLabel* lblRecRegion = nullptr;
    QLabel* lblViewAll = nullptr;
    QLabel* imgViewAll = nullptr;
    std::array<QLabel*, 19> lblPos{}, imgQ{}; // 1-18

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    clsRecruitMapModel& m_model;
    std::string m_sFolder;
};
