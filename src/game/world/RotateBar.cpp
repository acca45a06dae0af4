/*
 * Scales by frame time: at speed 3 a full turn takes 120 s.
 */
#include "world/RotateBar.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateBar::OnFrame() { transform().Rotate({0.0f, 0.0f, speed * engine::Time::DeltaTime()}, engine::Space::Self); }
