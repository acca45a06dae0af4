#pragma once

#include "engine/math/Vector3.h"

namespace content {

// Where the player starts: the street crossing south-west of the centre block.
inline constexpr engine::Vector3 CitySpawnPoint = {-13.0f, 0.0f, -13.0f};

// Two of the crowd's spawn paths: one whose route ends at the player, one whose route ends at a
// shared destination drawn at the start.
inline constexpr const char* VandalPathName = "VandalPath";
inline constexpr const char* DestinationPathName = "DestinationPath";

// Scene 1, the main game scene: the city's blocks and streets inside boundary walls, the
// player with the camera rig, the crowd with its spawn paths, the quests with their arrow and
// entrances, the pickups, the traffic on its loops, the day's light, turning signs, bats over the
// edge road, the costume pickup, the rules, the localization, the message panel and the HUD.
void BuildCityScene();

} // namespace content
