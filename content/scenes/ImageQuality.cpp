/*
 * Creates two look objects under one switcher, which keeps a reference to each, and a separate
 * object for the quality adaptation.
 */
#include "content/scenes/ImageQuality.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/PostProcessingManager.h"
#include "presentation/QualityAdaption.h"

namespace content {

using namespace engine;

void BuildImageQuality() {
    GameObject& switcher = GameObject::Create("PostProcessing");
    PostProcessingManager& looks = switcher.AddComponent<PostProcessingManager>();
    looks.normalPP = Ref<GameObject>(GameObject::Create("NormalPP", &switcher.transform()));
    GameObject& high = GameObject::Create("HighPP", &switcher.transform());
    // Starts inactive so that only one look applies at first; the reference below still lets the
    // switcher reach it.
    high.SetActive(false);
    looks.highPP = Ref<GameObject>(high);

    GameObject::Create("QualityAdaption").AddComponent<QualityAdaption>();
}

} // namespace content
