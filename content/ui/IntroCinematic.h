#pragma once

class CinematicController;

namespace content {

// The city's intro cinematic: the object "IntroCinematic" with its CinematicController, the
// film's state machine ("Animators/IntroCinematic": "Play" starts it, its clip events call the
// voice, the overlay and the end) and the voice-over; under it the overlay canvas (letterbox
// bars and a caption, shown between its "Enter" and "Exit") and the skip button
// "SkipCinematicButton". Build it after the HUD so that it lies over it.
CinematicController& BuildIntroCinematic();

} // namespace content
