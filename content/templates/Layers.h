#pragma once

namespace content {

// Physics layers of the content. Layer 0 holds the ground and the scenery.
inline constexpr int PlayerLayer = 11;
// The crowd's bodies, presence triggers and fists.
inline constexpr int CrowdLayer = 12;
// What the crowd throws.
inline constexpr int ThrownLayer = 13;
// The game camera's trigger: it meets the scenery only, never the crowd, what it throws or the cars.
inline constexpr int CameraLayer = 14;
// Triggers that only the player takes: the pickups and the mini-game entrances. The crowd and what
// it throws pass through them.
inline constexpr int PlayerTriggerLayer = 15;
// The traffic's bodies and front triggers.
inline constexpr int CarLayer = 16;

} // namespace content
