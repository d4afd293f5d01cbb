#pragma once
// The offensive play diagram's field: lays out an OffPlayDiagram (markers,
// labels, route and run pictures) over "offensefield.jpg"; a label click opens
// the card of the player the offensive marker table names there.
#include "playbook/modOffPlayDiag.h"
#include "ui/ctlPlayField.h"

class ctlOffPlayField : public ctlPlayField {
    Q_OBJECT
public:
    explicit ctlOffPlayField(QWidget* pParent);
    void Apply(const modOffPlayDiag::OffPlayDiagram& d);
};
