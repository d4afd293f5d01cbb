// Stand-in until player development is built: the scouts' sentences on a player's potential by position and comment number; every number gives the empty text for now.
#pragma once
#include <cstdint>
#include <string>

namespace modFutureComments {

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
std::string GetSCommentText(std::int16_t iComment);
std::string GetKCommentText(std::int16_t iComment);
std::string GetPCommentText(std::int16_t iComment);

} // namespace modFutureComments
