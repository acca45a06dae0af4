#include "enemies/PoliticianRatAI.h"

#include "core/GlobalVariables.h"

void PoliticianRatAI::SetFollowPathPermission(bool status) { attributes.CanFollowPath = status; }

// The freeze edges still pause the voice during a cinematic (PauseInEvolution looks at it).
void PoliticianRatAI::OnFrame() { FrameStep(GlobalVariables::IsEvolving || GlobalVariables::GameOver); }

void PoliticianRatAI::WireOperations(engine::Wiring& wiring) {
    AiBase::WireOperations(wiring);
    wiring.Add("SetFollowPathPermission", this, &PoliticianRatAI::SetFollowPathPermission);
}
