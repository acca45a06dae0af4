#include "engine/ui/SelectionService.h"

namespace engine {

SelectionService* SelectionService::Current() { return current.Get(); }

void SelectionService::OnCreate() { current.Reset(this); }

} // namespace engine
