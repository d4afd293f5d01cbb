// The comment numbers of the rating areas; the sentences stand in the
// modFutureComments files of each side of the ball.
#include "league/modFutureComments.h"

#include "common/modRandom.h"
#include "league/modFutureCommentsTables.h"

#include <span>

namespace modFutureComments {

namespace {

// The place k of the category in the group's list picks its block of numbers, so reordering a list
// changes what numbers already drawn mean. Grades must be 1 to 4 for the result to stay in the
// block: grade 5 would land on the next category's first three sentences.
std::int16_t CommentNum(std::span<const std::string_view> categories, const std::string& sCategory,
                        std::int16_t iGrade) {
    for (std::size_t k = 0; k < categories.size(); ++k) {
        if (categories[k] != sCategory)
            continue;
        const std::int32_t lBase = kPerCategory * static_cast<std::int32_t>(k);
        // For k = 1 and grade 3 the base is 12, so the range runs from 12 + 9 - 2 = 19 to 21, both
        // ends included.
        const std::int32_t lLow = lBase + kPerGrade * iGrade - 2;
        const std::int32_t lHigh = lBase + kPerGrade * iGrade;
        return static_cast<std::int16_t>(modRandom::RandomInteger(lLow, lHigh));
    }
    // No entry matched. 0 lies below the first block, so it can't be taken for a sentence's
    // number.
    return 0;
}

} // namespace

std::int16_t GetQBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kQBCategories, s, g); }
std::int16_t GetRBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kRBCategories, s, g); }
std::int16_t GetFBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kFBCategories, s, g); }
std::int16_t GetWRCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kWRCategories, s, g); }
std::int16_t GetTECommentNum(const std::string& s, std::int16_t g) { return CommentNum(kTECategories, s, g); }
std::int16_t GetOLCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kOLCategories, s, g); }
std::int16_t GetDLCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kDLCategories, s, g); }
std::int16_t GetILBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kILBCategories, s, g); }
std::int16_t GetOLBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kOLBCategories, s, g); }
// Corners and safeties draw from this one list, so kCBTexts and kSTexts must both keep their
// blocks in its order.
std::int16_t GetDBCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kDBCategories, s, g); }
std::int16_t GetKCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kKCategories, s, g); }
std::int16_t GetPCommentNum(const std::string& s, std::int16_t g) { return CommentNum(kPCategories, s, g); }

} // namespace modFutureComments
