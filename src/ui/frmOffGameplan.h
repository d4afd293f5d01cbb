#pragma once
// The offensive game plan screen (screen id 27, router key "OffGameplan"): one
// team's offensive game plans edited situation by situation, with the plan files'
// import and export and the playing-time panel below. Drawn over
// clsGameplanModel by frmGameplanBase.
#include "ui/frmGameplanBase.h"

class frmOffGameplan : public frmGameplanBase {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsGameplanModel::kOffScreenId;

    explicit frmOffGameplan(QWidget* pParent = nullptr);

    // The router's opener: the open screen is filled again, else one is made
    // in pArea; the team is iTeam, and the plan combo gets the focus.
    static frmOffGameplan* Open(QWidget* pArea, std::int16_t iTeam);
    // Fills the screen for the team in g_sTeamId.
    void LoadOffGameplan() { LoadGameplan(); }
};
