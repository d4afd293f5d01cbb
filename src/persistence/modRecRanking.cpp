/*
 * Describes one team's weekly ranking as a flat run of places and rating values, bound directly to
 * the members of the ranking class. Places are whole numbers with a range, while ratings, votes,
 * yards and percentages are doubles with no bound set. The layout is built on the first call and
 * shared by later callers.
 */
#include "persistence/modRecRanking.h"

#include "persistence/RecordRanges.h"

namespace modRecRanking {

const clsRecordLayout<clsRanking>& Layout() {
    static const clsRecordLayout<clsRanking> layout = [] {
        using R = clsRanking;
        using namespace RecordRanges;
        clsRecordLayout<R> L("ranking record");
        // TeamId starts at 1, so a record has to belong to a team, while the places start at 0 and
        // may stay empty. A place of 0 to kMaxRankPlace is accepted whatever rating stands beside
        // it, as nothing here compares the two. When a member is added to the class, its type
        // picks the call: Integer for a place, Double for a value.
        L.Integer("TeamId", &R::TeamId).Range(1, kMaxTeam)
            .Integer("MediaPollRank", &R::MediaPollRank).Range(0, kMaxRankPlace)
            .Double("MediaPollValue", &R::MediaPollValue)
            .Double("MediaPollVotes", &R::MediaPollVotes)
            .Integer("PrevMediaRank", &R::PrevMediaRank).Range(0, kMaxRankPlace)
            .Integer("CoachPollRank", &R::CoachPollRank).Range(0, kMaxRankPlace)
            .Double("CoachPollValue", &R::CoachPollValue)
            .Double("CoachPollVotes", &R::CoachPollVotes)
            .Integer("PrevCoachRank", &R::PrevCoachRank).Range(0, kMaxRankPlace)
            .Integer("ConfRank", &R::ConfRank).Range(0, kMaxRankPlace)
            .Double("CPValue", &R::CPValue)
            .Integer("CPCSRank", &R::CPCSRank).Range(0, kMaxRankPlace)
            .Double("RPIValue", &R::RPIValue)
            .Integer("RPIRank", &R::RPIRank).Range(0, kMaxRankPlace)
            .Double("DMCSValue", &R::DMCSValue)
            .Integer("DMCSRank", &R::DMCSRank).Range(0, kMaxRankPlace)
            .Integer("PrevDMCSRank", &R::PrevDMCSRank).Range(0, kMaxRankPlace)
            .Double("SchedStr", &R::SchedStr)
            .Integer("SchedRank", &R::SchedRank).Range(0, kMaxRankPlace)
            .Double("WinPercent", &R::WinPercent)
            .Double("OppWinPer", &R::OppWinPer)
            .Double("OppOppWinPer", &R::OppOppWinPer)
            .Double("Offset", &R::Offset)
            .Integer("TalentRank", &R::TalentRank).Range(0, kMaxRankPlace)
            .Double("TalentPoints", &R::TalentPoints)
            .Integer("PresTalentRank", &R::PresTalentRank).Range(0, kMaxRankPlace)
            .Double("PresTalentPoints", &R::PresTalentPoints)
            .Double("RecruitClassPts", &R::RecruitClassPts)
            .Integer("RecruitRank", &R::RecruitRank).Range(0, kMaxRankPlace)
            .Double("OffenseYards", &R::OffenseYards)
            .Integer("OffenseRank", &R::OffenseRank).Range(0, kMaxRankPlace)
            .Double("DefenseYards", &R::DefenseYards)
            .Integer("DefenseRank", &R::DefenseRank).Range(0, kMaxRankPlace)
            .Double("MarginVict", &R::MarginVict)
            .Integer("Games", &R::Games).Range(0, kMaxInteger);
        // The lambda returns the finished layout into the static, so no caller can see it half
        // built.
        return L;
    }();
    return layout;
}

} // namespace modRecRanking
