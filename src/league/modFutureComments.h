#pragma once
// A scout's comments on a player's potential. The scouting of a new league turns
// each rating area it reports on (its category, "Accuracy" or "Man Cover") and
// a grade, 1 (a coming strength) to 4 (a lasting weakness), into a comment
// number by the player's position group; the player keeps up to five numbers,
// and his potential report reads each back as a sentence by his position.
//
// Numbers: category k (from 0 in the group's list) owns 12k + 1 to 12k + 12,
// grade g of it the three numbers 12k + 3g - 2 to 12k + 3g. 0 is no comment.
#include <cstdint>
#include <string>

namespace modFutureComments {

// --- Numbers: one of the category's three numbers for the grade, drawn at
// random; 0, with no draw, for a category the group does not have (compared
// exactly, case and blanks included). The grade is taken as it comes. ---
std::int16_t GetQBCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetRBCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetFBCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetWRCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetTECommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetOLCommentNum(const std::string& sCategory, std::int16_t iGrade); // OT, OG, C
std::int16_t GetDLCommentNum(const std::string& sCategory, std::int16_t iGrade); // DE, DT
std::int16_t GetILBCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetOLBCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetDBCommentNum(const std::string& sCategory, std::int16_t iGrade); // CB, FS, SS
std::int16_t GetKCommentNum(const std::string& sCategory, std::int16_t iGrade);
std::int16_t GetPCommentNum(const std::string& sCategory, std::int16_t iGrade);

// --- Sentences by position: the sentence of a number from 1 to the table's
// end, the empty text for any other number (0 included). Ends and tackles
// share their numbers but not their sentences, and so do corners and safeties. ---
std::string GetQBCommentText(std::int16_t iComment);
std::string GetRBCommentText(std::int16_t iComment);
std::string GetFBCommentText(std::int16_t iComment);
std::string GetWRCommentText(std::int16_t iComment);
std::string GetTECommentText(std::int16_t iComment);
std::string GetOLCommentText(std::int16_t iComment);
std::string GetDECommentText(std::int16_t iComment);
std::string GetDTCommentText(std::int16_t iComment);
std::string GetILBCommentText(std::int16_t iComment);
std::string GetOLBCommentText(std::int16_t iComment);
std::string GetCBCommentText(std::int16_t iComment);
std::string GetSCommentText(std::int16_t iComment); // FS, SS
std::string GetKCommentText(std::int16_t iComment);
std::string GetPCommentText(std::int16_t iComment);

} // namespace modFutureComments
