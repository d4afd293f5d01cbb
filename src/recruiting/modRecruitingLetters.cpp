// Dream schools: a team of modest prestige may find one recruit from another
// region who has always wanted to play there, and when a human coaches it the
// recruit writes to say why.
#include "recruiting/modRecruiting.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// The team's first need among places 1 to 5, leaving out fullbacks and kickers.
std::int16_t NeedPosition(const clsTeam& oTeam) {
    // The places are tried in order, so a lower place wins even when a later one would also
    // qualify. With needs 3, 16, 7, 1, 2 the answer is 7: the fullback and the kicker are passed
    // over and the rest is not read.
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int16_t iPos = oTeam.GetTeamNeeds(i);
        // CreateWalkOn shows the codes: 3 is the fullback, 16 the kicker and 17 the punter, so the
        // second test drops both kicking positions at once.
        if (iPos != 3 && iPos < 16)
            return iPos;
    }
    // Reached when all five places held excluded positions.
    return 0;
}

// Gives the id of the recruit at one national rank, or 0 when there is none. Both loops in
// SendRecruitLetters take 0 as the end of the ranking and stop, so a hole in the table also ends
// their search.
std::int32_t RankedRecruit(std::int32_t lPlace) {
    // Tested before the place is narrowed to 16 bits below, so a large recruit count cannot wrap
    // into a false rank.
    if (lPlace > clsRecruitList::kRankPlaces)
        return 0;
    const std::int32_t lId = modGlobals::g_oRecruits->GetDMSRank(static_cast<std::int16_t>(lPlace));
    // The table holds ids, not recruits; an id that no longer finds its recruit counts as an empty
    // place.
    return lId != 0 && RecruitOf(lId) ? lId : 0;
}

} // namespace

// Works in two rounds: the first matches teams with recruits and leaves the team's id in
// iOutofState, the second reads those marks and writes the letters. A team gets at most one
// recruit per call, and teams earlier in the list choose first. The marks are not cleared here, so
// another call would write again for those still set.
void SendRecruitLetters() {
    const std::int32_t lCount = modGlobals::g_oRecruits->Count();
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const clsTeam& team = *pTeam;
        // Teams of 60 and more take no part at all.
        if (team.dPrestige >= 60)
            continue;
        const std::int16_t iNeed = NeedPosition(team);
        const bool bLow = team.dPrestige < 40;
        // Two bands, by prestige. A team at 35 searches from rank 500 for a two-star recruit whose
        // first school stands above 40; a team at 45 searches from rank 120 for a three-star
        // recruit whose first school stands above 60. With fewer than 500 recruits the lower band
        // finds nobody, because the loop never starts.
        const std::int32_t lStart = bLow ? 500 : 120;
        const double dStars = bLow ? 2 : 3;
        const double dFirstSchool = bLow ? 40 : 60;
        for (std::int32_t k = lStart; k <= lCount; ++k) {
            const std::int32_t lId = RankedRecruit(k);
            if (lId == 0)
                break;
            clsRecruit& r = *RecruitOf(lId);
            // An average of exactly 2.0 is refused; it has to be above.
            if (r.GetStars(1) != dStars || !(r.dGPA > 2.0))
                continue;
            const auto pFirst = TeamOf(r.GetSchoolList(1));
            // A recruit with no first school passes. One who has a first school passes only if
            // that team exists and its prestige is above the band's limit, so the dream school
            // takes the place of a clearly better known one.
            if (r.GetSchoolList(1) != 0 && !(pFirst && pFirst->dPrestige > dFirstSchool))
                continue;
            // A mark already set means another team has claimed him, which keeps each recruit to a
            // single dream school. The region test is what makes him a recruit from elsewhere.
            if (RecruitPos(lId) != iNeed || r.iOutofState != 0 || r.GetRegion() == team.GetRegion())
                continue;
            r.SetSchoolList(1, team.Id);
            // The mark both reserves him against the teams still to come and tells the second
            // round whom he writes to.
            r.iOutofState = team.Id;
            break;
        }
    }
    // Starts at 120 because that is the lower of the two starting ranks, so recruits of both bands
    // are met. Letters go out in rank order, not team order.
    for (std::int32_t k = 120; k <= lCount; ++k) {
        const std::int32_t lId = RankedRecruit(k);
        if (lId == 0)
            break;
        const std::int16_t t = RecruitOf(lId)->iOutofState;
        // For a computer's team the match stands, but nobody is written to.
        if (t > 0 && IsHuman(t))
            WriteRecruitLetter(lId, t);
    }
}

// Picks one of five letters by the roll: 1 and 2 the lifelong fan, 3 and 4 the friend on the team,
// 5 and 6 the girlfriend, 7 the game tape, anything higher the father. With rolls from 1 to 10
// that is 20, 20, 20, 10 and 30 percent. It draws nothing itself, so the same roll and facts give
// the same text.
std::string RecruitLetterText(std::int16_t iRoll, const RecruitLetterFacts& f) {
    const std::string br = kCrLf;
    std::string sBody;
    if (iRoll <= 2) {
        sBody = "I have been a huge " + f.sNickname + " fan my entire life. I grew up in " + f.sTeamState +
                " but moved to " + f.sHomeState + " before I went to high school. " +
                "I know I am probably not even on your radar right now, but I would love to visit " + f.sTeamName +
                " and meet with you and the team." + br + "I am currently playing " + f.sPosName +
                " and think I could really help out your " +
                "team next season. I know you have a limited number of scholarships, but it has been a " +
                "dream of mine to attend " + f.sTeamName + " since I was a kid. So, I hope you will consider " +
                "me in your recruiting.";
    } else if (iRoll <= 4) {
        // The only letter that uses the friend's names, which WriteRecruitLetter looks up for
        // rolls 3 and 4 alone. Moving these bounds means moving the test there as well.
        sBody = "I am good friends with " + f.sFriendFull + ". We met at a national camp a while back and have " +
                "stayed good friends ever since. I now live in " + f.sHomeState + ", " +
                "but I would love to play on a team with " + f.sFriendFirst + "." +
                "I know I am probably not even on your radar right now, but I would love to visit " + f.sTeamName +
                " and meet with you and the other guys." + br + "I am currently playing " + f.sPosName +
                " and think I could really help out your " +
                "team next season. I know you have a limited number of scholarships, but " + f.sFriendFirst +
                " and I had talked about both playing at " + f.sTeamName + " over the past year or so. I think " +
                "I would be a great fit for your time and hope you will consider me in your recruiting.";
    } else if (iRoll <= 6) {
        sBody = "I wanted to let you know that I am interested in playing football for " + f.sTeamName +
                ". My girlfriend just got accepted there and plans to enroll in the fall. We really " +
                "want this relationship to work and would both love to attend classes together next fall." +
                " We now live in " + f.sHomeState + " and I am probably not even on your radar " +
                "right now. Still, I would love to visit " + f.sTeamName + " and meet with you and the team." + br +
                "I am currently playing " + f.sPosName + " and think I could really help out your " +
                "team next season. I know you have a limited number of scholarships, but I think you won't " +
                "regret giving me a shot to join up with the " + f.sNickname +
                ". So, I hope you will consider me in your recruiting efforts.";
    } else if (iRoll == 7) {
        sBody = "I am an up-and-coming " + f.sPosName + " and think I could really step in and " + "help " +
                f.sTeamName + ". I have really improved my play over the past season and you can " +
                "check my game tape to see yourself. " + "I currently live in " + f.sHomeState +
                " and I am probably not even on your radar" + ". Still, I would love to visit " + f.sTeamName +
                " and meet with you and the team." + br +
                "I know you have a limited number of scholarships, but I think you won't " +
                "regret giving me a shot to join up with the " + f.sNickname +
                ". So, I hope you will consider me in your recruiting efforts.";
    } else {
        sBody = "My dad played football for " + f.sTeamName + " many years back and we both love the school. " +
                "I now live in " + f.sHomeState + ", but still visit with my dad atleast once " +
                "a year. I know I am probably not even on your radar right now, but I would love to visit " +
                f.sTeamName + " and meet with you and the team." + br + "I am currently playing " + f.sPosName +
                " and think I could really help out your " +
                "team next season. I know you have a limited number of scholarships, but my dad was a " +
                "staple at " + f.sTeamName + " a few years back and I'd like to continue the family name there. " +
                "So, I hope you will consider me in your recruiting.";
    }
    // Greeting, signature and closing hint are common to all five letters.
    return "Coach " + f.sCoachLast + ", " + br + br + sBody + br + br + "Sincerely, " + br + f.sRecruitFull + br +
           br + "(Click the TakeAction button to add this player to your watch list)";
}

void WriteRecruitLetter(std::int32_t lRecruit, std::int16_t iTeam) {
    const auto pPlayer = PlayerOf(lRecruit);
    const auto pTeam = TeamOf(iTeam);
    if (!pPlayer || !pTeam)
        return;
    // Not const, because a friend letter without a friend falls back to another roll further down.
    std::int16_t iRoll = static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
    const clsTeam& team = *pTeam;
    RecruitLetterFacts f;
    f.sTeamName = team.GetTeamName();
    f.sNickname = team.GetNickname();
    if (const auto pCoach = modGlobals::g_oCoaches->ItemById(team.HeadCoach))
        f.sCoachLast = pCoach->GetLastName();
    f.sTeamState = modGlobalFunctions::GetStateName(team.GetState());
    f.sRecruitFull = pPlayer->GetFullName();
    f.sPosName = modRanking::GetPosName(pPlayer->pos);
    f.sHomeState = modGlobalFunctions::GetStateName(pPlayer->GetState());
    if (iRoll == 3 || iRoll == 4) {
        const auto pRoster = team.RosterPlayer();
        const std::int32_t lSize = pRoster->Count();
        std::shared_ptr<clsPlayer> pFriend;
        // Up to 30 draws with repeats, so a fitting player can be missed on a large roster. The
        // size test comes before the draw, since an empty roster has no range from 1 to draw from.
        for (int i = 0; i < 30 && lSize > 0 && !pFriend; ++i) {
            const auto pEntry = pRoster->Item(modRandom::RandomInteger(1, lSize));
            const auto p = pEntry ? PlayerOf(pEntry->lId) : nullptr;
            // The friend should be a scholarship player in his first or second year.
            if (p && p->iScholarship == 1 && p->iYear < 3)
                pFriend = p;
            modGlobalFunctions::YieldIfInputPending();
        }
        // When no draw fitted, the first man on the roster serves, whatever his year or
        // scholarship.
        if (!pFriend && lSize > 0)
            if (const auto pEntry = pRoster->Item(1))
                pFriend = PlayerOf(pEntry->lId);
        if (pFriend) {
            f.sFriendFull = pFriend->GetFullName();
            f.sFriendFirst = pFriend->GetFirstName();
        } else {
            // Nobody on the roster to be friends with: he writes as a lifelong fan.
            iRoll = 1;
        }
    }
    // The text is built only here, after the roll is final and the friend's names are filled in.
    modEmails::AddEmail(pPlayer->GetPos() + " " + pPlayer->GetFullName(), "I'd like to attend " + f.sTeamName,
                        RecruitLetterText(iRoll, f), Week(), Stage(), 2, iTeam, 1, lRecruit, 10);
}

} // namespace modRecruiting
