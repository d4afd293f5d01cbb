#pragma once
// What the budget and scouting screens share: the region map with the
// eighteen recruit rows of the region under the pointer (the rules are the
// form's clsRecruitMapModel), and the Suggest, Save and close buttons with
// their lit pictures, lit only in week 1 of Training Camp. It places its
// labels on its form and handles their mouse; the form calls MoveOffMap from
// its own mouse move and gives the buttons' actions.
#include "staff/clsRecruitMapModel.h"

#include <QObject>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QWidget;

class ctlBudgetParts : public QObject {
    Q_OBJECT
public:
    // The map's top left corner on the form, in pixels; the pointer's places
    // are the form's own.
    static constexpr int kMapLeft = 300, kMapTop = 66, kMapWidth = 340, kMapHeight = 220;

    ctlBudgetParts(QWidget* pForm, clsRecruitMapModel& model, const std::string& sFolder,
                   std::function<void()> fnSuggest, std::function<void()> fnSave);

    // Shows the model's region: caption, pointer and rows.
    void Refresh();
    // Only the rows (the screens' load leaves the caption as it is).
    void ShowRows();
    // The mouse over the form's background: the buttons unlit, the fixed region shown.
    void MoveOffMap();

    QLabel* lblMap = nullptr;
    QLabel* imgPointer = nullptr;
    QLabel* lblRecRegion = nullptr;
    QLabel* lblViewAll = nullptr;
    QLabel* imgViewAll = nullptr;
    std::array<QLabel*, 19> lblPos{}, imgQ{}; // 1-18
    QLabel* lblSuggest = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* imgSuggestSave = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool MouseMove(QObject* pWatched, QEvent* pEvent);
    QWidget* m_pForm;
    clsRecruitMapModel& m_model;
    std::string m_sFolder;
    std::function<void()> m_fnSuggest, m_fnSave;
};
