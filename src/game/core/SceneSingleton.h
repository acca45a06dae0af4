#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

// Registration of a scene singleton at creation: a component that finds a live registered
// instance of its class removes its own component (not its object) and answers false;
// otherwise it becomes the instance. An instance whose scene was unloaded reads empty.
template <class T>
bool RegisterSceneSingleton(engine::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        engine::Destroy(self);
        return false;
    }
    instance.Reset(&self);
    return true;
}
