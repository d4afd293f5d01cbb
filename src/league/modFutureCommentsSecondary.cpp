// The scouts' sentences on the potential of the corners and safeties.
#include "league/modFutureComments.h"
#include "league/modFutureCommentsTables.h"

#include <array>
#include <string_view>

namespace modFutureComments {

namespace {

// The "Instincts" sentences that corners and safeties share, number for number.
constexpr std::string_view kInstinctsBest =
    "As he develops a better feel for the game, his instincts will help his play immensely.";
// The digits in these names are comment numbers, counted from 1, not array indexes: this text is
// number 98 and stands at index 97 of both tables. "Instincts" is the ninth area, so k = 8 and its
// base is 96; grade 1 covers 97 to 99, which makes 98 the middle one. If the area ever moves in
// the list, the names have to change with it, since nothing ties them to the places where they are
// used.
constexpr std::string_view kInstincts98 =
    "Has a natural nose for the football that should only get stronger with experience.";
// Grade 2 of the area runs from 96 + 6 - 2 = 100 to 102. Number 100 is not shared, because each
// table words it for its own position: corners get "in coverage", safeties "the last line of
// defense". This one names no position, and a shared sentence has to stay that way, as an edit
// here shows up for corners and safeties alike.
constexpr std::string_view kInstincts101 = "Reads plays quickly and will keep getting better at it.";
// The last number of grade 2 (96 + 6 = 102). Number 99, the last of grade 1, has no constant
// because its two versions differ: a corner is "a step ahead of receivers", a safety is "directing
// traffic in the secondary". To give one position its own wording for 102, write a literal in that
// table in place of the constant, and the other table stays as it is.
constexpr std::string_view kInstincts102 = "Coaches believe his instincts will become a solid part of his game.";
// Grade 3 begins at 96 + 9 - 2 = 103, so this is its middle sentence. Number 103 is written out in
// each table, since it ends in "for a corner" or "for a safety". The tone has to fit the grade:
// these three describe an average outlook, and a warmer or harsher text here would contradict the
// grade that the number was drawn for.
constexpr std::string_view kInstincts104 =
    "Usually diagnoses plays well enough, but he won't ever be known as a film room junkie.";
// The last number of grade 3 (96 + 9 = 105). The draw includes both ends of its range, so this
// sentence comes up like its two neighbours and must be able to stand alone: a report may show it
// without 103 or 104 beside it.
constexpr std::string_view kInstincts105 = "His instincts should be adequate once he's seen more game action.";
// Grade 4 runs from 96 + 12 - 2 = 106 to 108. Number 106 differs by position, with corners biting
// on double moves and safeties on play action, so only 107 and 108 are shared. Both tables view
// the same characters, and as a string literal lives as long as the program, the views in the
// tables can't outlive their text.
constexpr std::string_view kInstincts107 =
    "Too often a beat late in reacting to what he sees, and that probably won't change.";
// Number 108, the high end of grade 4 in the ninth area (96 + 12) and the last entry of both
// tables. Being last, it shows a shift first: one sentence missing anywhere above would move this
// one to 107 and leave 108 empty. Number 109 has no sentence, so an area added after "Instincts"
// needs twelve more texts in each table before its numbers can be read back.
constexpr std::string_view kInstinctsWorst =
    "He plays with a lot of uncertainty and it seems unlikely that he will ever develop very good instincts.";

// A cornerback: twelve sentences a rating area, three a grade, best outlook first.
constexpr std::array<std::string_view, 108> kCBTexts = {{
    // 1-12: "Blitzing"
    "Aggressive player who should end up being one of the best corners at getting to the QB on the blitz.",
    "Comes off the edge with great timing and should become a real weapon on corner blitzes.",
    "Scouts think he'll surprise a lot of quarterbacks with his blitzing.",
    "Should become a good blitzer for a corner.",
    "Has a nice burst off the edge that will keep getting better.",
    "Coaches feel he'll get to the quarterback on his share of corner blitzes.",
    "Will probably be an average blitzer for a defensive back.",
    "Gets there now and then, but blitzing won't ever be a big part of his game.",
    "His blitzing should be adequate for a cornerback.",
    "Gets picked up too easily on blitzes and probably always will.",
    "Too slow off the edge to ever be a blitzing threat.",
    "His timing on blitzes is terrible and he doesn't show any signs that it will ever get better.",
    // 13-24: "Man Cover"
    "He has the body control and speed needed to become an excellent man defender.",
    "Mirrors receivers step for step and should become a true shutdown corner.",
    "Scouts think he'll take away the other team's best receiver someday.",
    "Should develop into a good man to man defender.",
    "Stays in the hip pocket of receivers well and will keep improving.",
    "Coaches expect him to hold his own in man coverage.",
    "Will probably be an average man defender.",
    "Can stay with most receivers, but he won't ever shut anybody down.",
    "His man coverage should be adequate with more work.",
    "Gets turned around by double moves and probably always will.",
    "Quicker receivers will always get separation on him.",
    "He bites on too many jukes and fakes to ever amount to much in a one on one matchup.",
    // 25-36: "Speed"
    "If he's able to fully tap his potential, he will be one of the fastest corners in the nation.",
    "Has the kind of speed that lets him recover from almost any mistake.",
    "Scouts expect him to run with any receiver in the country.",
    "Should develop good speed for a corner.",
    "Has enough speed to stay with most receivers.",
    "Coaches think his speed will become a real asset.",
    "Will probably have average speed for a cornerback.",
    "Isn't slow, but he won't ever run with the fastest receivers.",
    "His speed should be adequate with help over the top.",
    "Gets beaten deep too often and always will.",
    "Doesn't have the speed to recover once a receiver gets by him.",
    "He's never going to have the type of speed you expect to see in a college cornerback.",
    // 37-48: "Agility"
    "He shows signs of becoming one of the most agile corners in the land as his career progresses.",
    "Has fluid hips and quick feet that should make him a nightmare for receivers.",
    "Scouts think his change of direction will be the best in the conference.",
    "Should develop good agility for a corner.",
    "Turns and runs well and will keep improving.",
    "Coaches think his backpedal and footwork will become solid.",
    "Will probably have average agility for a cover man.",
    "Moves well enough, but he won't ever be considered quick in and out of his breaks.",
    "His agility should be adequate for a corner.",
    "Stiff in the hips and probably always will be.",
    "Struggles to change direction with receivers, and that won't change much.",
    "He just doesn't have much hope for developing a reasonable level of agility in the future.",
    // 49-60: "Strength"
    "Cornerback isn't a position you look at for great strength but this kid will definitely change that thinking.",
    "Should become strong enough to jam any receiver at the line.",
    "Scouts expect him to be one of the most physical corners around.",
    "Should develop good strength for a corner.",
    "Has more strength than most corners and should keep adding to it.",
    "Coaches expect him to add enough muscle to play press coverage.",
    "Will probably have average strength for a cornerback.",
    "Strong enough to get by, but he won't ever bully receivers.",
    "His strength should be adequate for press coverage once he fills out.",
    "Gets pushed around by bigger receivers and probably always will.",
    "Doesn't seem able to add the muscle to jam receivers at the line.",
    "He needs to add quite a bit of muscle to be an effective corner, but I wouldn't bet on that happening.",
    // 61-72: "Interceptions"
    "He'll pick off a ton of passes in his career as he develops his sense for always being around the ball.",
    "Has the hands of a receiver and should become a real ball hawk.",
    "Scouts think quarterbacks will learn to stay away from his side of the field.",
    "Should develop into a corner who makes his share of interceptions.",
    "Has good hands for a defensive back that will keep getting better.",
    "Coaches expect him to turn a few pass breakups into picks.",
    "Will probably get an average number of interceptions.",
    "Picks off the occasional pass, but he won't ever be a ball hawk.",
    "His ball skills should be adequate for a corner.",
    "Drops the interceptions he gets his hands on and probably always will.",
    "Rarely finds the ball in the air and doesn't seem to be improving.",
    "Doesn't have the innate ability to pick off passes and no amount of work will change that.",
    // 73-84: "Tackling"
    "There is little doubt that he will become an excellent tackler for a corner.",
    "Comes up hard in run support and should become one of the best tackling corners around.",
    "Scouts think he'll be as sure a tackler as any defensive back in the country.",
    "Should become a good tackler for a corner.",
    "Wraps up well and will keep getting better.",
    "Coaches feel he'll be reliable in run support.",
    "Will probably be an average tackler for a cornerback.",
    "Makes the tackles he has to, but won't ever be much of a hitter.",
    "His tackling should be adequate for a cornerback.",
    "Shies away from contact in run support and probably always will.",
    "Misses too many tackles in the open field and isn't likely to improve.",
    "Shows no signs of ever becoming even a decent tackler.",
    // 85-96: "Zone Coverage"
    "As he learns the ins and outs of the game, he'll be one of the best at defending from a zone package.",
    "Reads the quarterback's eyes well and should become outstanding in zone coverage.",
    "Scouts think he'll jump a lot of routes once he masters his zone responsibilities.",
    "Should develop into a good zone defender.",
    "Has a nice feel for his zone that will keep getting better.",
    "Coaches expect him to be dependable in zone coverage.",
    "Will probably be an average zone defender.",
    "Handles his zone well enough, but he won't ever be a playmaker in it.",
    "His zone coverage should be adequate with more experience.",
    "Loses track of receivers passing through his zone and probably always will.",
    "Too often drifts out of position in zone coverage, and that won't change much.",
    "He probably won't ever have the zone cover skills that you find in even average corners.",
    // 97-108: "Instincts"
    kInstinctsBest,
    kInstincts98,
    "Scouts expect him to be a step ahead of receivers on almost every route someday.",
    "Should develop good instincts in coverage.",
    kInstincts101,
    kInstincts102,
    "Will probably have average instincts for a corner.",
    kInstincts104,
    kInstincts105,
    "Bites on double moves too often and doesn't seem to be learning.",
    kInstincts107,
    kInstinctsWorst,
}};
// The last block mixes constants with literals, and a lost comma acts differently on each. Between
// two literals it compiles and joins them into one text, so the later sentences slip down a number
// and the last place is left empty; next to a constant it is a syntax error. Place 99 shows the
// safe pattern: a literal between two constants, each with its own comma.
static_assert(IsWholeTable(kCBTexts));
// Nine areas of twelve make 108. The length is measured by kCBCategories, but a corner's numbers
// are drawn by GetDBCommentNum from kDBCategories, so those two lists have to agree in order as
// well as in length. Equal length alone would let "Speed" and "Agility" trade places in one of
// them, and a corner graded on his speed would then be described by his footwork, 37-48 instead of
// 25-36.
static_assert(kCBTexts.size() == kPerCategory * kCBCategories.size());

// A safety (free or strong): twelve sentences a rating area, three a grade, best outlook first.
constexpr std::array<std::string_view, 108> kSTexts = {{
    // 1-12: "Blitzing"
    "He'll eventually be one of the best safeties you'll see at getting to the quarterback.",
    "Times his blitzes from deep perfectly and should become a real weapon.",
    "Scouts think he'll be a blitzing specialist offenses have to plan for.",
    "Should become a good blitzer for a safety.",
    "Has a nice burst coming downhill that will keep getting better.",
    "Coaches feel he'll make some big plays on safety blitzes.",
    "Scouts see him as about average when he's sent after the quarterback.",
    "Gets home now and then, but blitzing won't ever be a strength.",
    "His blitzing should be adequate for the position.",
    "Gets picked up too easily and probably always will.",
    "Shows his hand too early on blitzes and doesn't seem to be learning.",
    "A lot of coaches love to blitz the safety but it looks like this guy won't ever be very helpful in that regard.",
    // 13-24: "Man Cover"
    "As he gains more experience, I fully expect him to become one of the best man cover safeties in the conference. ",
    "Has the feet and hips to cover slot receivers as well as most corners.",
    "Scouts think he'll be able to lock up any tight end in the country.",
    "Should develop into a good man defender for a safety.",
    "Stays with his man well and will keep improving.",
    "Coaches expect him to hold his own in man coverage against tight ends.",
    "Will probably be an average man defender for a safety.",
    "Can cover tight ends, but quicker receivers will give him trouble.",
    "His man coverage should be adequate against bigger receivers.",
    "Gets beaten on double moves too often and probably always will.",
    "Slot receivers will always find a way to get open on him.",
    "His man cover skills won't ever improve much and will probably always be a sizeable liability.",
    // 25-36: "Speed"
    "One day people are going to look at this kid and be amazed at the speed he possesses for a safety.",
    "Covers ground from the middle of the field in a hurry and should only get faster.",
    "Could become one of the fastest safeties in the nation.",
    "Should develop good speed for a safety.",
    "Has enough range to help the corners over the top.",
    "Coaches think his range will become a real asset.",
    "His range should end up about average for a safety.",
    "Isn't slow, but he won't ever cover sideline to sideline.",
    "His speed should be adequate for the position.",
    "Takes bad angles to make up for a lack of speed, and that won't change.",
    "Deep receivers will always be able to run past him.",
    "He's never going to be able to contribute much to the secondary from a speed standpoint.",
    // 37-48: "Agility"
    "He's always been an outstanding athlete and will someday have exceptional agility compared to other safeties.",
    "Changes direction like a corner and should become the most agile safety around.",
    "Scouts expect his quick feet to make him a standout in space.",
    "Should develop good agility for a safety.",
    "Moves well in space and will keep improving.",
    "Coaches feel his footwork in space will become a plus.",
    "Scouts see his agility ending up about average for a safety.",
    "Moves well enough, but he won't ever be shifty like a corner.",
    "Should have adequate agility for the back end of the defense.",
    "Looks stiff when he has to turn and run, and probably always will.",
    "Struggles to break down in the open field and isn't likely to improve.",
    "He doesn't have even average agility for a safety and probably won't ever reach that level.",
    // 49-60: "Strength"
    "He takes pride in pounding the iron and he'll be rock solid by the end of his college career.",
    "Has a frame that should fill out into one of the strongest safeties around.",
    "Scouts expect him to be a true enforcer once he adds more muscle.",
    "Should develop good strength for a safety.",
    "Carries good strength for the secondary and should keep getting stronger.",
    "Coaches expect him to add the muscle he needs to play in the box.",
    "Will probably have average strength for a safety.",
    "Strong enough for the secondary, but he won't ever knock blockers around.",
    "Should have adequate strength for a safety by the time he's done.",
    "Gets pushed around by blockers in run support and probably always will.",
    "Doesn't seem able to add the muscle to play near the line.",
    "This guy is going to have to pull off a miracle to acquire even the minimal strength needed to be a good safety.",
    // 61-72: "Interceptions"
    "This kid is developing quite a nose for the football and will someday be a stud when it comes to picking off "
    "passes.",
    "Has great hands and should become one of the top ball hawks in the country.",
    "Scouts think he'll lead the conference in interceptions at some point.",
    "Should develop into a safety who gets his share of interceptions.",
    "His hands are good for a safety and should keep improving.",
    "Coaches expect him to turn more breakups into picks as he matures.",
    "Will probably get an average number of interceptions for a safety.",
    "Will grab an interception now and then, but he won't ever be known for it.",
    "His ball skills should be adequate for a safety.",
    "Can't seem to hang on to the ball when he gets his hands on it, and that won't change.",
    "Rarely gets his hands on the ball and doesn't seem to be improving.",
    "Due to a variety of problems, coaches don't anticipate that he will ever intercept many passes.",
    // 73-84: "Tackling"
    "This guy has the drive and passion to someday become a devastating tackler.",
    "Hits like a linebacker and should become one of the most feared tacklers in the secondary.",
    "Scouts think he'll be the last line of defense nobody gets past.",
    "Should become a good, reliable tackler in the open field.",
    "Wraps up well for a defensive back and will keep getting better.",
    "Coaches feel he'll be dependable in run support.",
    "Will probably be an average tackler for a safety.",
    "Makes the tackles he has to, but won't ever be an intimidating hitter.",
    "Should be an adequate tackler for the last line of defense.",
    "Takes poor angles to the ball carrier and probably always will.",
    "Misses too many open field tackles and isn't likely to improve.",
    "He seems to be lacking the intestinal fortitude and heart to improve his tackling ability.",
    // 85-96: "Zone Coverage"
    "With a little more time on the field, he should develop into a top notch zone coverage guy.",
    "Reads the quarterback well and should become outstanding in deep zones.",
    "Scouts think he'll break on the ball as well as any safety in the country.",
    "Should become a solid deep zone defender.",
    "Keeps everything in front of him and will only get better at it.",
    "Coaches expect him to be a dependable centerfielder.",
    "Will probably be an average zone defender for a safety.",
    "Handles his deep zone well enough, but he won't ever be a big play maker there.",
    "His zone coverage should be adequate once he learns the defense.",
    "Loses track of receivers in the deep zones and probably always will.",
    "Too often lets receivers get behind him, and that won't change much.",
    "At this point, it doesn't look like zone cover defense is ever going to contribute much to this kids overall "
    "game.",
    // 97-108: "Instincts"
    kInstinctsBest,
    kInstincts98,
    "Scouts think he'll be directing traffic in the secondary like a coach on the field someday.",
    "Should develop good instincts as the last line of defense.",
    kInstincts101,
    kInstincts102,
    "Will probably have average instincts for a safety.",
    kInstincts104,
    kInstincts105,
    "Bites on play action too often and leaves the deep middle open, and that won't change much.",
    kInstincts107,
    kInstinctsWorst,
}};
// Two entries here, numbers 61 and 96, are each written as two literals on two lines and joined by
// the compiler, so the missing comma after their first halves is intended. Adding one would split
// the sentence into two entries and make 109 texts for 108 places, which does not compile. When
// counting the entries of a block, count those two lines as one; the blank before the closing
// quote of the first half keeps the words apart.
static_assert(IsWholeTable(kSTexts));
// The same 108 as for the corners, but checked against the safeties' own list, so neither table
// can change its length unnoticed behind the other. A new area for defensive backs therefore takes
// a block of twelve in both tables, at the same place, because one draw serves both positions. A
// block added to only one of them would leave the other position with numbers that find no text or
// the wrong one.
static_assert(kSTexts.size() == kPerCategory * kSCategories.size());

} // namespace

// A number traced through both steps: "Zone Coverage" is the eighth area (k = 7), so its base is
// 84 and grade 4 draws from 94 to 96. For 94 a corner reads "Loses track of receivers passing
// through his zone and probably always will." The number was drawn for defensive backs in general;
// choosing this function rather than GetSCommentText is what makes the sentence speak of a corner.
std::string GetCBCommentText(std::int16_t iComment) { return TextAt(kCBTexts, iComment); }
// Free and strong safeties both read from here, which is why the texts say "safety" and never
// which of the two. As both tables keep the nine areas in the same order, a number means the same
// area and grade in either: 25 is the best outlook on speed for a corner and for a safety, only
// worded differently. A defensive back's stored numbers thus stay meaningful if he is read by the
// other function, which would not hold for another group's numbers.
std::string GetSCommentText(std::int16_t iComment) { return TextAt(kSTexts, iComment); }

} // namespace modFutureComments
