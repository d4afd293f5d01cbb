#pragma once
// The offseason's work on the roster. For now it holds the training split a
// coach is advised to give a player.
#include <cstdint>

class clsPlayer;

namespace modOffseason {

// Stores the recommended training split (football skills, strength, academics,
// adaptability; whole numbers adding up to 100) on the player, from how far
// he stands below his potential, how far from his target weight and how weak a
// student he is. A player past his senior year keeps his split; an id not in
// the player list changes nothing.
void SuggestTraining(std::int32_t lPlayerId);
void SuggestTraining(clsPlayer& oPlayer);

} // namespace modOffseason
