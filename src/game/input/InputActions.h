#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

// The game's action set for gamepad, keyboard, mouse and the arcade joystick, built from the
// definition text the program carries. Play itself runs on the HUD's touch controls; the set
// is built and enabled for the bindings it declares.
// After Dispose() the set is gone: lookups answer null or empty and Enable/Disable do nothing.
class InputActions {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    // Receives the started, performed and canceled phases of every "Gameplay" action.
    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnMoveGamepadStick(const CallbackContext& context) = 0;
        virtual void OnRotate(const CallbackContext& context) = 0;
        virtual void OnAttack(const CallbackContext& context) = 0;
        virtual void OnRoll(const CallbackContext& context) = 0;
        virtual void OnJump(const CallbackContext& context) = 0;
        virtual void OnCombo(const CallbackContext& context) = 0;
        virtual void OnPauseMenu(const CallbackContext& context) = 0;
        virtual void OnMoveKeyboard(const CallbackContext& context) = 0;
        virtual void OnRotateMouse(const CallbackContext& context) = 0;
        virtual void OnDance(const CallbackContext& context) = 0;
        virtual void OnSprint(const CallbackContext& context) = 0;
        virtual void OnMoveGamepadArrows(const CallbackContext& context) = 0;
    };

    // A light view of the "Gameplay" map; copies refer to the same set.
    struct GameplayActions {
        InputActions* wrapper = nullptr;

        explicit GameplayActions(InputActions& set) : wrapper(&set) {}

        engine::InputAction* MoveGamepadStick() const { return wrapper->gameplayMoveGamepadStick; }
        engine::InputAction* Rotate() const { return wrapper->gameplayRotate; }
        engine::InputAction* Attack() const { return wrapper->gameplayAttack; }
        engine::InputAction* Roll() const { return wrapper->gameplayRoll; }
        engine::InputAction* Jump() const { return wrapper->gameplayJump; }
        engine::InputAction* Combo() const { return wrapper->gameplayCombo; }
        engine::InputAction* PauseMenu() const { return wrapper->gameplayPauseMenu; }
        engine::InputAction* MoveKeyboard() const { return wrapper->gameplayMoveKeyboard; }
        engine::InputAction* RotateMouse() const { return wrapper->gameplayRotateMouse; }
        engine::InputAction* Dance() const { return wrapper->gameplayDance; }
        engine::InputAction* Sprint() const { return wrapper->gameplaySprint; }
        engine::InputAction* MoveGamepadArrows() const { return wrapper->gameplayMoveGamepadArrows; }

        engine::InputActionMap* Get() const { return wrapper->gameplayMap; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator engine::InputActionMap*() const { return Get(); }

        // Unhooks the previous target from all twelve actions, then hooks `target` (may be null)
        // to their started, performed and canceled phases, in action order.
        void SetCallbacks(IGameplayActions* target) const;
    };

private:
    std::shared_ptr<engine::InputActionAsset> actionAsset;
    engine::InputActionMap* gameplayMap = nullptr;
    engine::InputAction* gameplayMoveGamepadStick = nullptr;
    engine::InputAction* gameplayRotate = nullptr;
    engine::InputAction* gameplayAttack = nullptr;
    engine::InputAction* gameplayRoll = nullptr;
    engine::InputAction* gameplayJump = nullptr;
    engine::InputAction* gameplayCombo = nullptr;
    engine::InputAction* gameplayPauseMenu = nullptr;
    engine::InputAction* gameplayMoveKeyboard = nullptr;
    engine::InputAction* gameplayRotateMouse = nullptr;
    engine::InputAction* gameplayDance = nullptr;
    engine::InputAction* gameplaySprint = nullptr;
    engine::InputAction* gameplayMoveGamepadArrows = nullptr;
    mutable int generalSchemeSchemeIndex = -1;  // looked up on first use
    IGameplayActions* gameplayCallbackTarget = nullptr;
    std::vector<int> gameplayCallbackListeners;  // the target's listener ids, three per action

public:
    // Builds the set from the embedded definition; throws std::invalid_argument when the map
    // or one of its actions is missing from it.
    InputActions();
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    const std::shared_ptr<engine::InputActionAsset>& asset() const { return actionAsset; }
    void Dispose();

    std::optional<engine::InputBinding> bindingMask() const;
    void SetBindingMask(std::optional<engine::InputBinding> mask);
    std::optional<std::vector<std::string>> devices() const;
    void SetDevices(std::optional<std::vector<std::string>> deviceList);
    const std::vector<engine::InputControlScheme>& controlSchemes() const;

    bool Contains(const engine::InputAction& action) const;
    std::vector<engine::InputAction*> Actions() const;
    void Enable();
    void Disable();
    std::vector<const engine::InputBinding*> bindings() const;
    // Null when absent, or std::invalid_argument when `throwIfNotFound`.
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    int FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const;

    GameplayActions Gameplay() { return GameplayActions(*this); }
    // Throws std::out_of_range when the set has no such scheme.
    const engine::InputControlScheme& GeneralSchemeScheme() const;

private:
    static constexpr std::size_t GameplayActionCount = 12;
    // The per-action fields in action order.
    std::array<engine::InputAction**, GameplayActionCount> GameplaySlots();
};
