/*
 * Finds one cell of a result chart by band, row and column and writes its yards and flags into the
 * game state. ApplyChartRow joins the two steps, and a row outside the chart changes nothing.
 */
#include "engine/ResultCharts.h"

#include "common/modRandom.h"
#include "engine/clsGameInfo.h"

namespace resultcharts {

std::string ChartName(const ChartFamily& oFamily, const ChartKey& key) {
    std::string s(oFamily.sName);
    s += oFamily.aBands[key.iBand].sName;
    // A column packs two indexes, three defences to each advantage: column 7 is advantage 2,
    // defence 1.
    s += kAdvantageNames[key.iColumn / 3];
    s += kDefenceNames[key.iColumn % 3];
    return s;
}

const ChartCell* FindCell(const ChartFamily& oFamily, const ChartKey& key, std::int32_t lRow) {
    // Rows count from 1. Band and column are not checked here, so the key must already be valid.
    if (lRow < 1 || lRow > kRows)
        return nullptr;
    return &oFamily.aTables[key.iBand][lRow - 1][key.iColumn];
}

void ApplyCell(const ChartCell& oCell, clsGameInfo& oGame, std::int16_t& iFlagA, std::int16_t& iFlagB) {
    switch (oCell.eTerm) {
    case eYardTerm::None:
        break;
    case eYardTerm::Fixed:
        oGame.iYardage = oCell.iYards;
        break;
    case eYardTerm::RandomLoss:
        // The bounds are written as positive yards: a roll of 4 from 3 to 7 stores -4.
        oGame.iYardage = static_cast<std::int16_t>(-modRandom::RandomInteger(oCell.iYards, oCell.iYardsTo));
        break;
    case eYardTerm::DistancePlus:
        oGame.iYardage = static_cast<std::int16_t>(oGame.iDistance + oCell.iYards);
        break;
    }
    // Flags are only ever raised, so values left from an earlier play survive unless cleared
    // beforehand.
    if (oCell.Has(flag::OB))
        oGame.iOB = 1;
    if (oCell.Has(flag::CMP))
        oGame.iComplete = 1;
    if (oCell.Has(flag::SACK)) {
        oGame.iSack = 1;
        oGame.iYardslost = oCell.iSackLoss;
    }
    if (oCell.Has(flag::INT))
        oGame.iInt = 1;
    if (oCell.Has(flag::FUM))
        oGame.iFumble = 1;
    if (oCell.Has(flag::INJ))
        oGame.iInjury = 1;
    if (oCell.Has(flag::A))
        iFlagA = 1;
    if (oCell.Has(flag::B))
        iFlagB = 1;
}

void ApplyChartRow(const ChartFamily& oFamily, const ChartKey& key, std::int32_t lRow, clsGameInfo& oGame,
                   std::int16_t& iFlagA, std::int16_t& iFlagB) {
    if (const ChartCell* pCell = FindCell(oFamily, key, lRow))
        ApplyCell(*pCell, oGame, iFlagA, iFlagB);
}

} // namespace resultcharts
