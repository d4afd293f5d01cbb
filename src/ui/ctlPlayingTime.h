#pragma once
// The playing-time panel in the lower part of the two game plan screens: a box
// for every depth chart slot (the starter's share of the slot's snaps) under
// its caption, and the all-starters box 19. The game plan form places it and
// runs its three buttons: reset (LoadPT), suggest (SuggestPT) and save changes
// (SavePT). All it knows lives in clsPlayingTimeModel; the boxes hold what the
// user types until one of the three runs.
#include "playbook/clsPlayingTimeModel.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

class ctlPlayingTime : public QWidget {
    Q_OBJECT
public:
    // A child of the game plan form pForm, at its default place in the form's
    // lower part (the form may move it); the offence has 18 slot boxes, the
    // defence 17.
    ctlPlayingTime(QWidget* pForm, bool bOffense);

    // The team's stored values, and 0 in the all-starters box.
    void LoadPT(const std::string& sTeamId);
    // A suggestion in every slot box; nothing is stored.
    void SuggestPT();
    // Tests, asks about the all-starters box, stores and reports; true when
    // stored. The offence passes the game plan screen's "4th down attempts"
    // and "Max FG range" texts, stored with the playing times.
    bool SavePT(const std::string& s4thDownAttempts = {}, const std::string& sMaxFGRange = {});

    clsPlayingTimeModel& Model() { return m_model; }

    static constexpr int kBoxes = clsPlayingTimeModel::kBoxes;
    // Boxes and captions 1 to 19; element 0 and the defence's 18 stay null.
    std::array<QLineEdit*, kBoxes + 1> txtStarter{};
    std::array<QLabel*, kBoxes + 1> lblStarter{};

private:
    void TakeBoxes();
    void ShowBoxes();

    clsPlayingTimeModel m_model;
};
