#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The scene's post-processing switch: holds the normal and the high look as two objects and
// shows one of them. Its whole object hides at the first frame when the options switched
// post-processing off; the looks still swap then, but neither shows.
class PostProcessingManager : public engine::Component {
public:
    static PostProcessingManager* Instance() { return instance.Get(); }

    engine::Ref<engine::GameObject> normalPP;
    engine::Ref<engine::GameObject> highPP;

    void OnCreate() override;
    void OnFirstFrame() override;

    void SetHighStatus(bool status);

private:
    static inline engine::Ref<PostProcessingManager> instance;
};
