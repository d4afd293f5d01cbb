/*
 * Writes rows of the Emails table by two routes: AddEmail stores texts finished by its caller, and
 * SendInstructionEmail builds a canned e-mail from the constant tables here. AddEmail turns the
 * stage name into its code on the way in, while the canned entries already hold the code. The
 * canned texts are arrays of paragraphs; kInstructions ties each array to a key, subject, week and
 * stage, and the body is joined when it is asked for. No state is kept between calls, but
 * g_dbStats must be open for both inserts and g_oConfig must be set for the canned one.
 */
#include "common/modEmails.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <array>
#include <iterator>

namespace modEmails {

namespace {

// One pair serves both directions, so names and codes each have to stay unique: the lookups stop
// at the first match.
struct StageCode {
    const char* sName;
    const char* sCode;
};
// StageCodeFromName and StageNameFromCode both scan this table, so a stage added here is known in
// both directions at once. The length is part of the type and has to grow with it.
constexpr std::array<StageCode, 3> kStages{{{"Training Camp", "TC"}, {"Season", "SN"}, {"Offseason", "OS"}}};

// The category number is the index itself, and the empty entry at 0 makes that work: category 4
// reads "Media / Sideline". The rows in the database hold the number and not the caption, so
// reordering this list would change the caption of e-mails already stored.
constexpr std::array<const char*, 6> kCategories{
    "", "Players / staff", "Recruiting", "Athletic Directors / league", "Media / Sideline", "Advance scouting"};

// The paragraphs of the instruction e-mails; an empty line stands between two.
constexpr const char* kBudget[] = {
    "Welcome to the Training Camp stage of Sideline. This email will help you get started by explaining "
    "how to set your team budget and scouting service.",
    "First, set your team's budget by clicking on the 'Team Budget' item under the Camp submenu. Start "
    "out by entering your recruiting allocations for each scouting region and position. This will impact "
    "the accuracy at which you see ratings and rankings for players in that position/region. Next, set "
    "your staff funding. Medical impacts how quickly your players recover from injuries. Str & Con helps "
    "keep your players from getting injured and their overall endurance. Academics tutors dictates how "
    "well your program is at providing student athletes the proper tutoring to keep them eligible during "
    "the season. College offense and defense impact the accuracy of your views for players not on your "
    "team. Advance scouting helps determine the accuracy of your pre-game reports on your opponent. Make "
    "sure you watch the remaining money you have left on the bottom of the screen. All your budget items "
    "and scouting service must fit under your total budget limit listed on both screens.",
    "The second task of this stage is to choose a recruiting service. You can do this by selecting "
    "Scouting Service from under the Camp submenu. Recruiting services are rated by region and accuracy. "
    "A service will always be better for the region it specializes in. Services help you by getting "
    "information on a recruit's list of schools still in the running, personality makeup and overall "
    "preferences. This information can be very valuable in determining which kids to go after and offer "
    "a scholarship to.",
    "After you have set both your budget and scouting service, you have finished the first week of "
    "training camp.You can advance to the next week by clicking the advance week button in the lower "
    "left of the game (looks like play button). You can also advance the week from the Game Status menu.",
    "To begin evaluating your team roster, click the 'Take Action' button to head to the stage status "
    "screen and select item number two.",
};
// A comma ends a paragraph, and literals without one between them run together into a single
// paragraph. Dropping a comma therefore merges two paragraphs without a compile error. The bonuses
// and penalties named here are prose only: the marks from MarkOffFormationFit and
// MarkDefFormationFit come from modFormations, so a change to the rules there has to be carried
// into this text by hand.
constexpr const char* kFormations[] = {
    "It is important for a coach to pick the correct offense and defense to match both his personnel and "
    "style of play.",
    "In Sideline, there are six different offensive philosophies to choose from. The first is a balanced "
    "attack that involves using a combination of the run and pass to keep defenses guessing. It gives a "
    "bonus to the I Form and Pro Set, while penalizing a team that uses Flexbone, I Form Big, Quads, "
    "Spread, Wing T and Wishbone. A team can also choose to use the traditional Option attack. The "
    "option is an exciting run-based offense using trickery and good blocking to confuse opponents.With "
    "this selection, the team will face penalties when using Quads, Shotgun, Single back, Spread and "
    "Trips. A bonus is given to Flexbone, I Form Big, Wing T and Wishbone. Next is the Run-N-Gun, a "
    "quick-hitting passing offense that uses short passes to help with the running game. It gives a "
    "bonus to Quads, Shotgun, and Trips, while penalizing a team that uses some traditional power sets "
    "like Double TE, Flexbone, I Form Big, Weak, Wing T, and Wishbone.",
    "If a team chooses the Smash Mouth philosophy, it will be relying on ball control and normally have "
    "a bruising back with lineman that really get out and run block. Power sets are a good choice with "
    "this set and a bonus is given for teams using the Double TE, I Form, I Form Big and Strong "
    "formations. They penalized, though, for using one-back or fewer sets like Quads, Singleback, "
    "Shotgun, Spread and Trips. The Vertical passing game in college tries to stretch the defense with "
    "long passes, while also running between the tackles. Users will face penalties when using Flexbone, "
    "I Form, I Form Big, Strong, Wing T, Wishbone. A bonus is given to Quads, Shotgun, and Single Back. "
    "The final offensive philosophy is the West Coast, a complicated offense using short timing routes "
    "and quick decisions by the quarterback. Teams running the WCO get a bonus with the Pro Set, Single "
    "Back and Weak. They face a penalty when they use the Flexbone, I Form Big, Trips, Wing T, and "
    "Wishbone.",
    "On the defensive side, teams have seven choices to look at. The first is the base 4-3, a defense "
    "thats needs the front four to both hold the POA against the run while also getting to the QB. The "
    "LBs often make the tackles and the DBs tend to focus more on coverage. Teams choosing this "
    "philosophy will face a penalty for the 3-4, 3-3-5, and 5-2 formations because of limited practice "
    "time. The Base 3-4 relies on the linebackers to be playmakers and help both against the run and in "
    "blitzing the QB. The DL need to hold up more against the run and provide the LBs space to make "
    "plays. Team using this focus will face a penalty with the 4-3, 4-2-5, 4-4 and 5-2. The next option "
    "is the 4-6 defense, which relies on blitzing linebackers and safeties to disrupt an offense's "
    "timing. It's effective against the run but can put corners on an island at time. Like the 4-3, "
    "users will face a penalty with the 3-4, 3-3-5 and 5-2 formations.",
    "The 3-3-5 stack is a flexible defense that put two safeties in the box and keeps three DBs deep for "
    "coverage. It offers a lot of speed that can be used for both blitzing or dropping into coverage. "
    "3-3-5 teams will face a penalty if they use the 4-3, 4-2-5, 4-4 and 5-2 formations. Another choice "
    "is the 5-2. This philosophy puts pressure on the front 5 to hold the POA and the two LBs to play in "
    "space. Having the five down lineman helps plug run gaps and can also help contain a mobile QB. "
    "Because of its style, users will face a penalty when going with the 3-4, 4-4, and 3-3-5 "
    "formations.The next defensive focus is the 4-4, a strong set against the run. With only three DBs, "
    "though, it relies on the LBs in both coverage and blitzing the QB. Users will get penalized when "
    "they use the 3-4, 3-3-5 and 5-2 formations. The last defensive option is the 4-2-5, a defense that "
    "puts pressure on the extra safety to play both the run and the pass. It offers more options in "
    "coverage without hampering the run defense like the Nickel.",
    "Once you decide on an offense and defensive philosophy. be sure to click save on each screen and "
    "you will be ready to advance to the next week.",
    "To begin evaluating your team depth chart, click the 'Take Action' button to head to the stage "
    "status screen and select item number two.",
};
// The figures in this text, three weeks and 11 to 12 games, are typed out and not taken from a
// constant, so they have to be kept in step with the scheduling rules by hand.
constexpr const char* kScheduleBidding[] = {
    "Setting a good nonconference schedule is an important part of running a college program. To begin "
    "this process in Sideline, you will need to click on the Set Schedule item under the Camp submenu.",
    "Once you are in the screen you will notice a your current schedule to the left. To schedule a "
    "potential game, first select a week with OPEN listed under the opponent field. You will then see "
    "the list to the far right update with a set of potential opponents for that week. Select an "
    "opponent that you wish to play and you will see team information loaded in the center area. This "
    "information includes their poll ranking, recruit class, overall prestige, conference projection and "
    "a description of their team strengths and weaknesses. A few others items to be sure to take note of "
    "is the team's interest in playing you at home or away, as well as the team's current strength of "
    "schedule. If you are a top team and the opponent is a well-rated team with a good SOS, that team "
    "may be less likely to play you as one who needs to beef up its schedule. The same holds true for "
    "the opposite case where a good team has a poor SOS - that team will be less likely to schedule a "
    "lesser rated team in the nonconference period.",
    "The total scheduling period encompasses three total weeks and you must have between 11 and 12 total "
    "games on your schedule when the period ends. If you end up with less than 11, your Athletic "
    "Director will pick the first team that accepts to fill that spot (one you may not wish to play). "
    "So, keep that in mind when picking opponents late in the process.",
    "To begin setting opponents, click the 'Take Action' button to head to the stage status screen and "
    "select item number two.",
};
// The closing line sends the reader to item number two of the stage status screen, as the other
// Training Camp texts do. If the order of the items on that screen changes, those sentences have
// to change too.
constexpr const char* kRedshirts[] = {
    "Using redshirts to develop players is a key component to leading a successful football program. "
    "Redshirts allow a player to train and develop on your roster without costing him one of his four "
    "seasons of eligibility. Redshirted players will not be eligible to play in games, but you can "
    "remove the redshirt tag from a player anytime in the season to begin using him again.",
    "Choosing players to redshirt involves a few factors, mainly that player's current year in school "
    "and the team's strength at the player's position. Players that are juniors and seniors usually get "
    "upset if you select them for a redshirt and may decide to transfer (or sulk on your roster) after "
    "the season. In addition, make sure you consult the potential transfer email from your staff to "
    "avoid underclassmen transfers. Along with that, don't forget to look at the abilities of the other "
    "players at that spot on your roster. If the player you are considering redshirting would be a "
    "starter or key backup, you may want to choose someone else. Finally, you only get one redshirt year "
    "per player, so use it wisely.",
    "To begin setting redshirts, click the 'Take Action' button to head to the stage status screen and "
    "select item number two.",
};
// This text points to item number three, unlike the camp texts. Its first two paragraphs end in a
// space, which goes into the stored message ahead of the line breaks because the joining trims
// nothing.
constexpr const char* kTraining[] = {
    "Setting the offseason training schedule is a key aspect in maximizing the development of your "
    "players. There are four aspects of training for each player: football skills, strength and "
    "conditioning, academics and adaptability. ",
    "Putting points in football skills will help the player improve in his position-related skills "
    "during the offseason. An emphasis in strength and conditioning will aid a player's goal of reaching "
    "his target weight. The closer a player is to his target weight, the more likely he will be to play "
    "consistently at his current ability level. Choosing to focus on academics will impact a player's "
    "ability to increase his overall intelligence and also stay eligible during the season. Finally, "
    "putting points in adaptability will increase a player's success rate at switching positions. ",
    "To begin setting the offseason training schedule, click the 'Take Action' button to head to the "
    "stage status screen and select item number three.",
};

// Every pointer here leads to constant data that lives as long as the program, so entries own
// nothing and need no freeing. psParagraphs has lost the length of its array, which is why
// nParagraphs has to travel with it.
struct Instruction {
    const char* sKey;
    const char* sSubject;
    std::int16_t iWeek; // 0: the current week
    const char* sStage;
    const char* const* psParagraphs;
    std::size_t nParagraphs;
};

// Fills the last two members of an Instruction from one array name, so pointer and count can't
// drift apart: kTraining gives its address and 3. The argument has to be the array itself, since
// std::size doesn't accept a plain pointer.
#define SIDELINE_PARAGRAPHS(a) a, std::size(a)
// Keys have to be unique, as the first match wins. The stage column holds the stored code and not
// the stage name. Training has 0 as its week because it goes out with whatever week the game is
// in.
constexpr Instruction kInstructions[] = {
    {"Budget", "Setting budget and scouting service", 1, "TC", SIDELINE_PARAGRAPHS(kBudget)},
    {"Formations", "Set offensive and defensive philosophies", 2, "TC", SIDELINE_PARAGRAPHS(kFormations)},
    {"ScheduleBidding", "Nonconference schedule bidding", 3, "TC", SIDELINE_PARAGRAPHS(kScheduleBidding)},
    {"Redshirts", "Choosing players to redshirt", 6, "TC", SIDELINE_PARAGRAPHS(kRedshirts)},
    {"Training", "Setting offseason training", 0, "OS", SIDELINE_PARAGRAPHS(kTraining)},
};
#undef SIDELINE_PARAGRAPHS

// The match is exact, case included, so "budget" finds nothing. The pointer it returns leads into
// the constant table and stays valid for the whole run.
const Instruction* FindInstruction(const std::string& sKey) {
    // The loop variable must stay a reference. The function returns its address, and with a copy
    // that address would be dead as soon as the function ended.
    for (const auto& m : kInstructions)
        if (sKey == m.sKey)
            return &m;
    // Both callers test for this null before they read the entry: one returns an empty body, the
    // other sends nothing.
    return nullptr;
}

} // namespace

// The stage is expected as a name, "Season" for example. A code such as "SN" isn't one of the
// names, so passing it here would store an empty stage.
void AddEmail(const std::string& sFrom, const std::string& sSubject, const std::string& sMessage, std::int16_t iWeek,
              const std::string& sStage, std::int16_t iCategory, std::int16_t iTeamId, std::int16_t iImportance,
              std::int32_t lPlayerId, std::int16_t iActionButton) {
    // The values are bound by position: ten of them for ten question marks, while the eleventh
    // column, Read, gets its 0 in the statement itself. A new column needs its name, its mark and
    // its value at the same place in all three lists. From is a reserved word in SQL and has to
    // stay in quotes. Because the texts are bound and not pasted in, an apostrophe in a name or
    // message needs no escaping.
    modDatabase::g_dbStats.Execute(
        "INSERT INTO Emails (\"From\", Subject, Message, Week, Stage, Category, TeamId, \"Read\", Importance, Player, "
        "ActionButton) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
        {sFrom, sSubject, sMessage, iWeek, StageCodeFromName(sStage), iCategory, iTeamId, iImportance, lPlayerId,
         iActionButton});
}

// Compares the whole name with its case, so "season" gives an empty string just as an unknown
// stage does.
std::string StageCodeFromName(const std::string& sStage) {
    for (const auto& s : kStages)
        if (sStage == s.sName)
            return s.sCode;
    // An empty result is the sign for no match. AddEmail doesn't test for it and files the row
    // with an empty stage.
    return {};
}

// Undoes StageCodeFromName for the three known stages: "Offseason" becomes "OS" and comes back as
// "Offseason".
std::string StageNameFromCode(const std::string& sCode) {
    for (const auto& s : kStages)
        if (sCode == s.sCode)
            return s.sName;
    // An empty stage from a row filed with an unknown name ends here as well, so it stays empty
    // when read back.
    return {};
}

// Takes the number as it is stored in the Category column, which AddEmail doesn't check, so values
// outside the list have to be expected here.
std::string GetCategoryName(std::int16_t iCategory) {
    // The range is tested while the number is still signed. A negative category turned into size_t
    // first would become a huge index. With six entries, 0 and 6 are both turned away and 5 is the
    // last one accepted.
    if (iCategory < 1 || iCategory >= static_cast<std::int16_t>(kCategories.size()))
        return {};
    // The cast can't change the value here, because the test above has left only 1 to 5.
    return kCategories[static_cast<std::size_t>(iCategory)];
}

// Builds the body afresh on each call from the constant paragraphs. SendInstructionEmail uses this
// same function, so a text shown through it matches the one that is filed.
std::string InstructionMessage(const std::string& sKey) {
    const Instruction* p = FindInstruction(sKey);
    if (!p)
        return {};
    std::string s;
    // Runs by count because the entry holds a bare pointer to the paragraphs, with no end marker
    // to stop at.
    for (std::size_t i = 0; i < p->nParagraphs; ++i) {
        // The break goes in front of every paragraph but the first, so three paragraphs get two
        // breaks and the body doesn't end in an empty line. Two CR LF pairs make one empty line
        // between paragraphs.
        if (i > 0)
            s += "\r\n\r\n";
        s += p->psParagraphs[i];
    }
    return s;
}

// Has its own insert and doesn't go through AddEmail, because the table already holds stage codes
// and AddEmail would turn "TC" into an empty stage. Each call files another row; nothing here
// checks whether the same e-mail was sent before.
void SendInstructionEmail(const std::string& sKey) {
    const Instruction* p = FindInstruction(sKey);
    // Leaves before the configuration and the database are touched, so an unknown key needs
    // neither of them.
    if (!p)
        return;
    const auto& cfg = *modGlobals::g_oConfig;
    // A fixed week in the table wins over the current one. Redshirts is filed under week 6 even
    // when it is sent in week 5, while Training has 0 and, with cfg.iWeek at 3, is filed under
    // week 3.
    const std::int16_t iWeek = p->iWeek != 0 ? p->iWeek : cfg.iWeek;
    // The column default gives Player its 0.
    modDatabase::g_dbStats.Execute(
        "INSERT INTO Emails (\"From\", Subject, Message, Week, Stage, Category, TeamId, ActionButton, \"Read\", "
        "Importance) VALUES (?, ?, ?, ?, ?, 4, ?, 1, 0, 0)",
        {std::string("Sideline team"), std::string(p->sSubject), InstructionMessage(sKey), iWeek,
         std::string(p->sStage), cfg.iTeamSelected});
}

} // namespace modEmails
