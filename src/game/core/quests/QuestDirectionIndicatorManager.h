#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MeshRenderer.h"

// The 3-D arrow near the player that points at the current quest target. Every frame it turns
// its forward axis toward its target, or hides when the target is gone; it never shows itself.
// The quest giver chooses the target and shows it.
class QuestDirectionIndicatorManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToLookAt;
    // The arrow is shown exactly while this renderer is enabled.
    engine::Ref<engine::MeshRenderer> arrowMeshRenderer;

    engine::GameObject* ObjectToLookAt() const { return objectToLookAt.Get(); }
    void SetObjectToLookAt(engine::Ref<engine::GameObject> value) { objectToLookAt = value; }
    engine::MeshRenderer* ArrowMeshRenderer() const { return arrowMeshRenderer.Get(); }
    void SetArrowMeshRenderer(engine::Ref<engine::MeshRenderer> value) { arrowMeshRenderer = value; }

    // Whether the arrow's renderer is enabled; false without one.
    bool IsShown() const;
    void SetShown(bool shown);

    void OnFrame() override;
};
