#pragma once

namespace content {

// Registers the traffic's twelve car templates, "Cars/Car" and "Cars/Car 1" to "Cars/Car 11".
void RegisterCarTemplates();

} // namespace content
