#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The pointer's state. Headless runs keep it; a windowed run shows it.
class Cursor {
public:
    static bool Visible() { return visible; }
    static void SetVisible(bool value) { visible = value; }
    static CursorLockMode LockState() { return lockState; }
    static void SetLockState(CursorLockMode value) { lockState = value; }

private:
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;
};

} // namespace engine
