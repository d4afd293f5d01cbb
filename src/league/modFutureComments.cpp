// Stand-in until player development is built: no sentences yet, so every comment number reads empty.
#include "league/modFutureComments.h"

namespace modFutureComments {

std::string GetQBCommentText(std::int16_t) { return {}; }
std::string GetRBCommentText(std::int16_t) { return {}; }
std::string GetFBCommentText(std::int16_t) { return {}; }
std::string GetWRCommentText(std::int16_t) { return {}; }
std::string GetTECommentText(std::int16_t) { return {}; }
std::string GetOLCommentText(std::int16_t) { return {}; }
std::string GetDECommentText(std::int16_t) { return {}; }
std::string GetDTCommentText(std::int16_t) { return {}; }
std::string GetILBCommentText(std::int16_t) { return {}; }
std::string GetOLBCommentText(std::int16_t) { return {}; }
std::string GetCBCommentText(std::int16_t) { return {}; }
std::string GetSCommentText(std::int16_t) { return {}; }
std::string GetKCommentText(std::int16_t) { return {}; }
std::string GetPCommentText(std::int16_t) { return {}; }

} // namespace modFutureComments
