#pragma once
// The defensive play diagram's field: lays out a DefPlayDiagram (markers,
// labels, rush, blitz and zone pictures) over "defensefield.jpg"; a label click
// opens the card of the player the defensive marker table names there.
#include "playbook/modDefPlayDiag.h"
#include "ui/ctlPlayField.h"

class ctlDefPlayField : public ctlPlayField {
    Q_OBJECT
public:
    explicit ctlDefPlayField(QWidget* pParent);
    void Apply(const modDefPlayDiag::DefPlayDiagram& d);
};
