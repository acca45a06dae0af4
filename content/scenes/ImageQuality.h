#pragma once

namespace content {

// The post-processing switch with the normal and the high look, the normal one shown; and the
// quality level's adaptation.
void BuildImageQuality();

} // namespace content
