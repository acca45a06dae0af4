#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The scene's current-selection service for gamepad and keyboard navigation: one per scene,
// on any object. Screens ask it for the selected control and select another.
class SelectionService : public Component {
public:
    // The live service of the loaded scenes (the newest), or null.
    static SelectionService* Current();

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected.Reset(object); }
    // Keeps a control selected for gamepad and keyboard: with none selected (a click on empty
    // space clears it) `remembered` is selected again, otherwise it becomes the current one.
    void KeepSelected(Ref<GameObject>& remembered);

    void OnCreate() override;

private:
    Ref<GameObject> selected;
    static inline Ref<SelectionService> current;
};

} // namespace engine
