#include "persistence/modRecRanking.h"

namespace modRecRanking {

const clsRecordLayout<clsRanking>& Layout() {
    static const clsRecordLayout<clsRanking> layout = [] {
        using R = clsRanking;
        clsRecordLayout<R> L("ranking record");
        L.Integer("TeamId", &R::TeamId)
            .Integer("MediaPollRank", &R::MediaPollRank)
            .Double("MediaPollValue", &R::MediaPollValue)
            .Double("MediaPollVotes", &R::MediaPollVotes)
            .Integer("PrevMediaRank", &R::PrevMediaRank)
            .Integer("CoachPollRank", &R::CoachPollRank)
            .Double("CoachPollValue", &R::CoachPollValue)
            .Double("CoachPollVotes", &R::CoachPollVotes)
            .Integer("PrevCoachRank", &R::PrevCoachRank)
            .Integer("ConfRank", &R::ConfRank)
            .Double("CPValue", &R::CPValue)
            .Integer("CPCSRank", &R::CPCSRank)
            .Double("RPIValue", &R::RPIValue)
            .Integer("RPIRank", &R::RPIRank)
            .Double("DMCSValue", &R::DMCSValue)
            .Integer("DMCSRank", &R::DMCSRank)
            .Integer("PrevDMCSRank", &R::PrevDMCSRank)
            .Double("SchedStr", &R::SchedStr)
            .Integer("SchedRank", &R::SchedRank)
            .Double("WinPercent", &R::WinPercent)
            .Double("OppWinPer", &R::OppWinPer)
            .Double("OppOppWinPer", &R::OppOppWinPer)
            .Double("Offset", &R::Offset)
            .Integer("TalentRank", &R::TalentRank)
            .Double("TalentPoints", &R::TalentPoints)
            .Integer("PresTalentRank", &R::PresTalentRank)
            .Double("PresTalentPoints", &R::PresTalentPoints)
            .Double("RecruitClassPts", &R::RecruitClassPts)
            .Integer("RecruitRank", &R::RecruitRank)
            .Double("OffenseYards", &R::OffenseYards)
            .Integer("OffenseRank", &R::OffenseRank)
            .Double("DefenseYards", &R::DefenseYards)
            .Integer("DefenseRank", &R::DefenseRank)
            .Double("MarginVict", &R::MarginVict)
            .Integer("Games", &R::Games);
        return L;
    }();
    return layout;
}

} // namespace modRecRanking
