#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The clip player that lasts the whole process: the first one created survives scene loads,
// and a later scene's copy removes its whole object. Whenever its source falls silent it plays
// a clip drawn at random from its list. An empty list plays nothing.
class SoundManager : public engine::Component {
public:
    static SoundManager* Instance() { return instance.Get(); }

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;

    void OnCreate() override;
    void OnFrame() override;

private:
    static inline engine::Ref<SoundManager> instance;
};
