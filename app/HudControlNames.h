#pragma once

namespace app {

// The object names of the controls the headless drivers press, as the scenes name them.
struct HudControlNames {
    static constexpr const char* AnonymousLogin = "AnonymousLoginButton";
    static constexpr const char* Start = "StartButton";
    static constexpr const char* Attack = "AttackButton";
    static constexpr const char* Combo = "ComboButton";
    static constexpr const char* Roll = "RollButton";
    static constexpr const char* Jump = "JumpButton";
    static constexpr const char* Dance = "DanceButton";
    static constexpr const char* Sprint = "SprintButton";
    static constexpr const char* Pause = "PauseButton";
    static constexpr const char* Restart = "RestartButton";
    static constexpr const char* Menu = "MenuButton";
};

} // namespace app
