#pragma once
// The frame both formation screens share: the team banner, the philosophy or
// front combo with its description, the grid of percentage boxes with the
// formation names, fit dots, pointer and totals, the scouting paragraph, the
// Suggest and Save buttons with their lit pictures and the close button. The
// rules are the screen's model (clsFormationMixModel); the frame draws it and
// hands every choice, typed box and click to it. frmOffFormation and
// frmDefFormation add their field and their names.
#include "playbook/clsFormationMixModel.h"
#include "ui/modFormationParts.h"
#include "ui/modScreenParts.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

class frmFormationScreen : public QWidget {
    Q_OBJECT
public:
    // What tells the two screens apart.
    struct Design {
        const char* sName;       // the form's object name
        std::int16_t iScreenId;
        const char* sFolder;     // its pictures under graphics/screens
        const char* sBackground;
        const char* sCombo;      // the combo's and the description's names
        const char* sDescription;
        std::vector<std::string> asHeader;  // captions of the name column and the box columns
        std::vector<std::string> asBoxName; // the box columns' names
    };

    ~frmFormationScreen() override;

    // Fills the screen from the team in the model's g_sTeamId.
    void LoadFormationInfo();
    clsFormationMixModel& Model() { return *m_pModel; }

    QLineEdit* Box(std::int16_t iRow, std::int16_t iColumn) const;

    QComboBox* cmbPhilosophy = nullptr;
    QLabel* lblDescription = nullptr;
    std::vector<QLabel*> lblHeader; // 0 the name column's caption
    std::vector<QLabel*> lblTotal;  // 0 "Total", then the columns
    modFormationParts::FormationColumn oFormations;
    QLabel* lblStrWeakness = nullptr;
    QLabel* lblButton[3] = {}; // 1 Suggest, 2 Save
    QLabel* imgSuggestSave = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    frmFormationScreen(QWidget* pParent, std::unique_ptr<clsFormationMixModel> pModel, Design design);

    // Draws the model's formation on the side's field.
    virtual void ShowPicture() = 0;
    // What the router does for the key: the open screen again, or a new one,
    // filled for the team while hidden, then shown with the combo focused.
    template <class TForm>
    static TForm* OpenFor(QWidget* pArea, std::int16_t iTeam, const char* sName) {
        TForm* pForm = modScreenParts::OpenOnce<TForm>(pArea, QString::fromLatin1(sName));
        pForm->Model().g_sTeamId = std::to_string(iTeam);
        static_cast<frmFormationScreen*>(pForm)->Present();
        return pForm;
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Present();
    void Render();
    void ShowTotals();
    void ShowLit(std::int16_t iButton);
    void Chosen(int iIndex);
    void Suggest();
    void Save();
    void LeaveBox();

    std::unique_ptr<clsFormationMixModel> m_pModel;
    Design m_design;
    std::vector<QLineEdit*> m_apBox; // row-major, rows and columns from 1
    bool m_bRendering = false;
};
