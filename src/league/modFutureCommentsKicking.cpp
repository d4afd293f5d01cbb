// The scouts' sentences on the potential of the kickers and punters.
#include "league/modFutureComments.h"
#include "league/modFutureCommentsTables.h"

#include <array>
#include <string_view>

namespace modFutureComments {

namespace {

// A kicker: twelve sentences a rating area, three a grade, best outlook first.
constexpr std::array<std::string_view, 48> kKTexts = {{
    // 1-12: "Leg Strength"
    "With a little more work, he'll reach a level of leg strength that could get pro scouts interested.",
    "Has a cannon for a leg and should have range from beyond 55 yards someday.",
    "Scouts expect him to become one of the strongest kickers in the nation.",
    "Should develop good leg strength for a college kicker.",
    "Has enough leg to make most field goals inside 45 yards, and it's getting stronger.",
    "Coaches feel his range will keep growing as he matures.",
    "Will probably have average leg strength.",
    "Can hit from 40 yards, but he won't ever have much range beyond that.",
    "His leg strength should be adequate for a college kicker.",
    "Lacks the leg for long field goals and probably always will.",
    "Coaches will always be hesitant to send him out for a long try.",
    "His leg strength probably won't ever be on par with even the average college kickers.",
    // 13-24: "Accuracy"
    "With all the work he puts in, he will eventually be a kicking machine when it comes to accuracy.",
    "Splits the uprights with ease in practice and should become one of the most accurate kickers around.",
    "Scouts think he'll hardly ever miss once he's fully developed.",
    "Should become an accurate kicker.",
    "Has a sound technique that will keep his kicks on line.",
    "Coaches expect him to be reliable from inside 40 yards.",
    "Will probably have average accuracy.",
    "Makes the chip shots, but he won't ever be automatic.",
    "His accuracy should be adequate with more practice.",
    "Pushes too many kicks wide and doesn't seem to be fixing it.",
    "His accuracy will always be a concern for the coaching staff.",
    "I'm not sure if it's technique or skill but it doesn't look like he's ever going to be an accurate kicker.",
    // 25-36: "Consistency"
    "This kid will eventually reach a point where his kicks are automatic as far as consistency is concerned.",
    "Has a repeatable motion that should make him rock steady under pressure.",
    "Scouts expect him to be the kind of kicker coaches never have to worry about.",
    "Should become a consistent kicker.",
    "Keeps his approach the same every time and will only get steadier.",
    "Coaches feel he'll be dependable in big moments.",
    "Will probably be an average kicker as far as consistency goes.",
    "Has good days and bad days, and that probably won't change much.",
    "His consistency should be adequate with more experience.",
    "Goes through long stretches of shaky kicking and probably always will.",
    "Never seems to kick the same way twice, and that isn't likely to change.",
    "He's destined to be an inconsistent kicker and will cause a lot of gray hair on the coaching staff.",
    // 37-48: "Kickoffs"
    "With more experience, he'll be able to handle any type of kickoff as well as any kicker you will find.",
    "Should become one of the best in the country at putting kickoffs into the end zone.",
    "Scouts think returners will rarely get a chance to bring his kickoffs out.",
    "Should develop into a good kickoff man.",
    "Gets good hang time on kickoffs and will keep improving.",
    "Coaches expect him to handle kickoff duty well.",
    "Will probably be an average kickoff man.",
    "Gets the ball to the goal line most of the time, but not much deeper.",
    "His kickoffs should be adequate for the college game.",
    "His kickoffs come up short too often and probably always will.",
    "Coverage teams will always have their hands full with his short kickoffs.",
    "This kid has tried several different approaches but it looks like kickoffs are always going to be a problem.",
}};
// Evaluated while compiling, which is why the table has to stay constexpr. A sentence is known
// only by its place, so a gap or a shift changes what a player's stored number says. Two literals
// with no comma between them join into one text: if that happened after number 5, the old sentence
// 7 would become number 6, the rest would follow one place down, and the array would fill place 48
// with an empty text.
static_assert(IsWholeTable(kKTexts));
// Ties the table to the list that GetKCommentNum draws from: four areas of twelve make 48, so a
// fifth area in kKCategories stops the build until the array grows to 60. This line compares
// lengths only. The declared size stays 48 even when fewer sentences are listed, and the order of
// the blocks isn't compared at all: trading "Accuracy" and "Consistency" in the list means moving
// 13-24 and 25-36 here by hand in the same change.
static_assert(kKTexts.size() == kPerCategory * kKCategories.size());

// A punter: twelve sentences a rating area, three a grade, best outlook first.
constexpr std::array<std::string_view, 60> kPTexts = {{
    // 1-12: "Leg Strength"
    "He'll eventually have incredible leg strength and someday he could contend for all conference honors.",
    "Booms the ball and should become one of the longest punters in the nation.",
    "Scouts expect him to flip the field on almost every punt someday.",
    "Should develop good leg strength for a punter.",
    "Has a strong leg that will keep getting stronger.",
    "Coaches feel his distance will be a real asset.",
    "Will probably have average leg strength for a punter.",
    "Gets decent distance, but he won't ever be a big leg.",
    "His leg strength should be adequate for a college punter.",
    "Lacks the leg to get the team out of trouble and probably always will.",
    "His punts will always come up short of what the coaches want.",
    "Even if he improves his other skills, he's not going to have the leg strength to be taken seriously as a punter.",
    // 13-24: "Accuracy"
    "His great punting technique will help him become one of the most accurate punters you'll see at this level.",
    "Puts the ball exactly where he wants it, and that should only get better.",
    "Scouts think he'll be able to punt away from any returner in the country.",
    "Should become an accurate punter.",
    "Has sound technique that will keep his punts on target.",
    "Coaches expect him to be reliable at directional punting.",
    "Will probably be an average directional punter.",
    "Hits his spots some of the time, but he won't ever be precise.",
    "His accuracy should be adequate with more work.",
    "Shanks too many punts and doesn't seem to be fixing it.",
    "Directional punting will always be a struggle for him.",
    "There's a good chance that he won't ever improve his accuracy to an acceptable level.",
    // 25-36: "Corner"
    "When he fully develops this gift, he'll be able to drop balls inside the 20 almost at will.",
    "Has a soft touch that should make him deadly at pinning teams deep.",
    "Scouts expect him to be among the best in the country at coffin corner kicks.",
    "Should become good at pinning opponents deep.",
    "Has a nice feel for short punts that will keep getting better.",
    "Coaches feel he'll put plenty of punts inside the 20.",
    "Will probably be average at pinning teams deep.",
    "Gets one inside the 10 now and then, but he won't ever be a specialist at it.",
    "His touch near the goal line should be adequate.",
    "Kicks too many touchbacks and probably always will.",
    "Doesn't have the touch for short punts and isn't likely to develop it.",
    "It appears that coffin corner punting is always going to be a weakness for this young man.",
    // 37-48: "Consistency"
    "His consistency needs some work but he should eventually be one of the most reliable punters in the country.",
    "Has a smooth, repeatable motion that should make him rock steady.",
    "Scouts think coaches will never have to worry about him on fourth down.",
    "Should become a consistent punter.",
    "Catches and drops the ball the same way every time and will only get steadier.",
    "Coaches feel he'll be dependable in tough conditions.",
    "Will probably be average as far as consistency goes.",
    "Has good games and bad games, and that isn't likely to change much.",
    "His consistency as a punter should be adequate with more experience.",
    "Follows a great punt with a terrible one too often and probably always will.",
    "His drops are all over the place, and that isn't likely to change.",
    "He's very inconsistent and that seems to be a problem he'll always battle.",
    // 49-60: "Kickoffs"
    "As he devotes more practice time to kicking, he will become excellent at handling kickoff duty.",
    "Has the leg to put kickoffs deep in the end zone once he works on his approach.",
    "Scouts think he could handle kickoffs as well as any kicker around.",
    "Should develop into a good backup on kickoffs.",
    "Gets solid hang time on kickoffs that will keep improving.",
    "Coaches expect him to be a useful option on kickoffs.",
    "Will probably be average when he's asked to kick off.",
    "Gets the ball to the goal line most of the time, but rarely deeper.",
    "His kickoffs should be adequate if he's needed.",
    "His kickoffs land short of the goal line too often and probably always will.",
    "Coverage teams will always have to scramble to cover his kickoffs.",
    "There are a variety of problems that are going to keep him from ever becoming proficient at kickoffs.",
}};
// The punters' table is checked apart from the kickers', since either can be edited alone.
// Rewording a sentence is free, but its place is fixed: players keep numbers, not texts, so a
// sentence moved from 10 to 4 would turn a lasting weakness into a fair prospect for whoever holds
// either number. To put in a new sentence, replace one of the same three; a sixty-first entry does
// not compile.
static_assert(IsWholeTable(kPTexts));
// Five areas of twelve make 60. The product must use the punters' own list, because the two
// kicking groups number their areas differently: "Corner" stands third here and is unknown to
// kickers, which pushes the later areas back by one block. "Consistency" is 25-36 for a kicker but
// 37-48 for a punter, and "Kickoffs" is 37-48 for a kicker but 49-60 for a punter.
static_assert(kPTexts.size() == kPerCategory * kPCategories.size());

} // namespace

// Numbers count from 1 and array places from 0, so number 20 stands at index 19. Traced from the
// start: "Accuracy" is the second area (k = 1), grade 3 draws from 19 to 21, and 20 reads back as
// "Makes the chip shots, but he won't ever be automatic." A player without a comment holds 0 and
// gets the empty text, so a caller can pass his numbers on without testing them first.
std::string GetKCommentText(std::int16_t iComment) { return TextAt(kKTexts, iComment); }
// Give this only numbers drawn by GetPCommentNum. The number itself doesn't tell its group, and a
// mix-up still yields a proper sentence: 37 praises a punter's consistency here but a kicker's
// kickoffs in GetKCommentText. Just 49 to 60 would show the mistake, as the kickers' table ends at
// 48 and answers them with the empty text.
std::string GetPCommentText(std::int16_t iComment) { return TextAt(kPTexts, iComment); }

} // namespace modFutureComments
