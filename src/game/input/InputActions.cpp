/*
 * Builds the game's input actions from an embedded JSON definition and lets one target object
 * receive their callbacks. The constructor parses the text into an asset, then resolves the
 * Gameplay map and its actions by name, throwing when a step fails. GameplaySlots and the
 * GameplayEntries table share one action order, which ties a stored pointer to its name and
 * handler. After Dispose the forwarding methods find no asset and give empty results or do
 * nothing, except that GeneralSchemeScheme throws, as does FindAction when asked to. SetCallbacks
 * keeps one target at a time and remembers its listeners so that it can remove them again.
 */
#include "input/InputActions.h"

#include <stdexcept>
#include <utility>

namespace {

// The definition as the input-action system writes it. The joystick's device name keeps the
// blanks its driver reports ("DragonRise Inc.   Generic   USB  Joystick  "): device paths are
// matched as exact text.
constexpr std::string_view Definition = R"json(
{
    "name": "InputActions",
    "maps": [
        {
            "name": "Gameplay",
            "id": "2408f169-136c-4e80-9dc0-301dfda78b13",
            "actions": [
                {
                    "name": "MoveGamepadStick",
                    "type": "Value",
                    "id": "37dfc7a8-8f6c-4ffa-a156-db5ecdf208f1",
                    "expectedControlType": "Stick",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Rotate",
                    "type": "Value",
                    "id": "6d016710-b1a7-4542-b779-2b6963c2efc3",
                    "expectedControlType": "Stick",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Attack",
                    "type": "Button",
                    "id": "50039ae7-e960-4ac9-accd-dc14707a6302",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Roll",
                    "type": "Button",
                    "id": "8dfab3cf-e954-4657-9a20-87b3456fab6c",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Jump",
                    "type": "Button",
                    "id": "b02e5eab-8230-4736-805b-d0b385690995",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Combo",
                    "type": "Button",
                    "id": "8d38aeec-c0bc-4af7-b15c-d876cee06274",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "PauseMenu",
                    "type": "Button",
                    "id": "c9bc0303-51e8-4961-a62a-3af6134698a7",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "MoveKeyboard",
                    "type": "PassThrough",
                    "id": "5d8078c7-9bdf-4fdf-ad24-a15ceec69e30",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "RotateMouse",
                    "type": "PassThrough",
                    "id": "12c256ef-d0c0-4b0e-b540-09af14dee1e9",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Dance",
                    "type": "Button",
                    "id": "f5e70510-9e19-46f7-abc8-0497148a25e3",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "Sprint",
                    "type": "Button",
                    "id": "91b11e41-1023-40a8-8ec7-644ba0b30479",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "MoveGamepadArrows",
                    "type": "PassThrough",
                    "id": "6c908b97-cdcd-4dbe-8f00-98ab386482ff",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "364bacf8-2cfb-4b92-81d3-a328f73a6b52",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveGamepadStick",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "8d7e076f-1874-4f4e-b09f-103b982964a3",
                    "path": "<Gamepad>/rightStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Rotate",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "1ac953f4-43ea-4c45-ac49-fd37a92896b5",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Attack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "a421b251-f31f-4533-955f-95e83201c9da",
                    "path": "<Mouse>/leftButton",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Attack",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "300060fe-9b74-40ac-9fdc-cebbf4a8a377",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Roll",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "aeb8c82c-df90-4106-8796-08a71c26fe3a",
                    "path": "<Keyboard>/ctrl",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Roll",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "71cdc7f3-5524-45fd-ad1c-ebd1e7d3b012",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Jump",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "44226102-d5f3-49c0-b284-0f5a3008d910",
                    "path": "<Keyboard>/space",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Jump",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "299a75b3-ddea-416f-a7e6-3a4ca92e8ba4",
                    "path": "<Gamepad>/buttonNorth",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Combo",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c0e6c108-0f96-48cd-9951-bff2184b887d",
                    "path": "<Mouse>/rightButton",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Combo",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "b7f9d945-7079-4a27-8021-afdfe192de4c",
                    "path": "<Gamepad>/start",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "PauseMenu",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "fabc22a0-ca06-48c4-b4b4-edf168b8bbd6",
                    "path": "<Keyboard>/escape",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "PauseMenu",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "WASD",
                    "id": "6a1156f1-ec8b-4372-9a66-feb23c894bae",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "MoveKeyboard",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "fbd4edf0-97bb-45c4-b51a-4695e8f8dc10",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "99bd0f9c-e933-4d92-8941-d45167845012",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "8de2f504-87dc-4787-9ab1-4726c7ca1fe9",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "07771527-a42f-4f28-bb73-cad4feb3fa6a",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Arrows",
                    "id": "ae6ba141-90fd-4b28-bd45-c1f0db209e44",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "MoveKeyboard",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "f5f38e52-889e-4c0c-a33f-2fd74b9aaee9",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "e3916b2e-8c23-4efa-b90f-104cdf4e30ef",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "41b80e32-e9f4-406a-b9d9-c0e43ed238c0",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "12746d3d-d5fd-466f-95a1-ca4d87e8606e",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "MoveKeyboard",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "",
                    "id": "4d4d71e7-1f6b-4a65-a261-a96bef6c770d",
                    "path": "<Mouse>/delta",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "RotateMouse",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "51d1db88-9645-4d5d-8a1b-b78885e630a7",
                    "path": "<HID::DragonRise Inc.   Generic   USB  Joystick  >/button7",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Dance",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "5a11ef07-da45-4553-985f-0f17892c2a5f",
                    "path": "<HID::DragonRise Inc.   Generic   USB  Joystick  >/button8",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Dance",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "cddf4db5-44e8-4231-8f28-fd127d180b17",
                    "path": "<Keyboard>/q",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Dance",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "85ae7c3a-c954-466e-9005-fc0dd3ad0c24",
                    "path": "<XInputController>/leftTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Dance",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "e7a40fdf-eb25-42c7-affd-438450c05a55",
                    "path": "<XInputController>/rightTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Dance",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "eaf765d8-6b16-4a63-9b11-e878947a1684",
                    "path": "<HID::DragonRise Inc.   Generic   USB  Joystick  >/button6",
                    "interactions": "",
                    "processors": "",
                    "groups": "GeneralScheme",
                    "action": "Sprint",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0048c542-d9ce-4d79-b845-1dde7a26adc1",
                    "path": "<Keyboard>/shift",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Sprint",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "90b30cf4-37ab-420a-a78a-e0decf13e7ca",
                    "path": "<XInputController>/rightShoulder",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Sprint",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "911b5697-9ac3-4e1b-91d6-f64ec560162b",
                    "path": "<Gamepad>/dpad",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "MoveGamepadArrows",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "GeneralScheme",
            "bindingGroup": "GeneralScheme",
            "devices": [
                {
                    "devicePath": "<HID::DragonRise Inc.   Generic   USB  Joystick  >",
                    "isOptional": false,
                    "isOR": false
                },
                {
                    "devicePath": "<Keyboard>",
                    "isOptional": false,
                    "isOR": false
                },
                {
                    "devicePath": "<Mouse>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        }
    ]
}
)json";

using Context = InputActions::CallbackContext;

// One row ties an action's name in the JSON to the interface method that receives its callbacks.
// The constructor uses the name and SetCallbacks uses the handler, both at the same index, so a
// row that paired "Jump" with &OnRoll would compile and send jump events to the roll handler.
struct GameplayEntry {
    // Must equal the "name" field of an action in the Gameplay map; a name that cannot be resolved
    // makes the constructor throw.
    const char* name;
    void (InputActions::IGameplayActions::*handler)(const Context&);
};

// Action order: the lookups and the callback hooks follow it.
constexpr GameplayEntry GameplayEntries[] = {
    {"MoveGamepadStick", &InputActions::IGameplayActions::OnMoveGamepadStick},
    {"Rotate", &InputActions::IGameplayActions::OnRotate},
    {"Attack", &InputActions::IGameplayActions::OnAttack},
    {"Roll", &InputActions::IGameplayActions::OnRoll},
    {"Jump", &InputActions::IGameplayActions::OnJump},
    {"Combo", &InputActions::IGameplayActions::OnCombo},
    {"PauseMenu", &InputActions::IGameplayActions::OnPauseMenu},
    {"MoveKeyboard", &InputActions::IGameplayActions::OnMoveKeyboard},
    {"RotateMouse", &InputActions::IGameplayActions::OnRotateMouse},
    {"Dance", &InputActions::IGameplayActions::OnDance},
    {"Sprint", &InputActions::IGameplayActions::OnSprint},
    {"MoveGamepadArrows", &InputActions::IGameplayActions::OnMoveGamepadArrows},
};

} // namespace

// Either leaves an object whose asset, map and action pointers are all set, or throws
// std::invalid_argument. The map and the actions are found inside the asset and kept as plain
// pointers, so they are usable only as long as the asset lives.
InputActions::InputActions() {
    std::string error;
    actionAsset = engine::InputActionAsset::FromJson(Definition, &error);
    if (!actionAsset) throw std::invalid_argument("InputActions: " + error);
    gameplayMap = actionAsset->FindActionMap("Gameplay");
    if (!gameplayMap) throw std::invalid_argument("Cannot find action map 'Gameplay' in '" + actionAsset->name + "'");
    // The slots are addresses of the action pointer members, so writing through slots[i] fills the
    // member itself. At i = 4 the name is "Jump" and slots[4] is &gameplayJump, so that member
    // receives the Jump action.
    const auto slots = GameplaySlots();
    for (std::size_t i = 0; i < GameplayActionCount; ++i) {
        *slots[i] = gameplayMap->FindAction(GameplayEntries[i].name);
        // A name that the map lacks stops construction here. A null pointer left in place would
        // get no callbacks and give no sign of it, since SetCallbacks skips null slots.
        if (!*slots[i])
            throw std::invalid_argument(std::string("Cannot find action '") + GameplayEntries[i].name +
                                        "' in map 'Gameplay'");
    }
}

// Returns where the action pointers are stored, not the actions, so that the constructor can fill
// them, Dispose can clear them and SetCallbacks can read them in one common order. The addresses
// point into this object and are valid only while it lives.
std::array<engine::InputAction**, InputActions::GameplayActionCount> InputActions::GameplaySlots() {
    // The order must match GameplayEntries row by row. With gameplayRoll and gameplayJump swapped
    // here the code would still compile and the callbacks would still reach the right handlers,
    // but gameplayRoll would hold the Jump action and gameplayJump the Roll action. A new action
    // needs an entry at the same index in both lists and a matching GameplayActionCount.
    return {&gameplayMoveGamepadStick, &gameplayRotate,       &gameplayAttack,      &gameplayRoll,
            &gameplayJump,             &gameplayCombo,        &gameplayPauseMenu,   &gameplayMoveKeyboard,
            &gameplayRotateMouse,      &gameplayDance,        &gameplaySprint,      &gameplayMoveGamepadArrows};
}

// Releases the asset and leaves the wrapper in an empty state that the other methods test for. A
// second call finds everything already cleared and changes nothing. A map or action pointer
// obtained earlier must not be used afterwards.
void InputActions::Dispose() {
    // The listeners went with the actions.
    gameplayCallbackListeners.clear();
    // With a null target the next SetCallbacks skips its unhooking loop, which reads three
    // listeners per action from the list just cleared.
    gameplayCallbackTarget = nullptr;
    // The pointers into the asset are cleared before it is released, so no member is left
    // dangling.
    for (engine::InputAction** slot : GameplaySlots()) *slot = nullptr;
    gameplayMap = nullptr;
    actionAsset.reset();
}

// An empty optional has two causes that the caller cannot tell apart: the asset has no mask, or it
// was disposed. The result is a copy, so a change to it takes effect only when passed to
// SetBindingMask.
std::optional<engine::InputBinding> InputActions::bindingMask() const {
    return actionAsset ? actionAsset->bindingMask : std::nullopt;
}

// Passing std::nullopt removes the mask. After Dispose there is nowhere to store one, so the value
// is dropped and bindingMask() goes on returning an empty optional.
void InputActions::SetBindingMask(std::optional<engine::InputBinding> mask) {
    if (actionAsset) actionAsset->bindingMask = std::move(mask);
}

// An empty optional and an optional that holds an empty list are different values, and both are
// passed on unchanged. After Dispose the answer is the empty optional.
std::optional<std::vector<std::string>> InputActions::devices() const {
    return actionAsset ? actionAsset->devices : std::nullopt;
}

// Replaces the device list instead of adding to it, so a caller that wants to extend it reads
// devices() first and passes back the longer list.
void InputActions::SetDevices(std::optional<std::vector<std::string>> deviceList) {
    if (actionAsset) actionAsset->devices = std::move(deviceList);
}

const std::vector<engine::InputControlScheme>& InputActions::controlSchemes() const {
    // The method returns a reference, so the disposed case needs an object that lives on after the
    // call; a plain local vector would leave the reference dangling.
    static const std::vector<engine::InputControlScheme> none;
    return actionAsset ? actionAsset->controlSchemes() : none;
}

bool InputActions::Contains(const engine::InputAction& action) const {
    return actionAsset && actionAsset->Contains(action);
}

std::vector<engine::InputAction*> InputActions::Actions() const {
    return actionAsset ? actionAsset->Actions() : std::vector<engine::InputAction*>{};
}

// Goes to the asset as a whole, while GameplayActions::Enable goes to a single map. SetCallbacks
// only adds listeners and does not call either of them, so a caller does the two steps separately.
void InputActions::Enable() {
    if (actionAsset) actionAsset->Enable();
}

// Does not touch the recorded callback target or its listeners; SetCallbacks(nullptr) is the call
// that unhooks them.
void InputActions::Disable() {
    if (actionAsset) actionAsset->Disable();
}

// The vector belongs to the caller, but its elements point at bindings held elsewhere, so they
// must not be used after Dispose. As with Actions(), a call made after that gives an empty vector.
std::vector<const engine::InputBinding*> InputActions::bindings() const {
    return actionAsset ? actionAsset->Bindings() : std::vector<const engine::InputBinding*>{};
}

// Takes a name or an id and leaves the matching to the asset. FindAction("Jump", true) returns the
// Jump action, while a name that matches nothing throws with true and gives null with false, so
// callers that pass false must test the result.
engine::InputAction* InputActions::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    // A disposed set counts as a failed lookup, so throwIfNotFound decides here too between an
    // exception and a null result.
    engine::InputAction* action = actionAsset ? actionAsset->FindAction(actionNameOrId) : nullptr;
    if (!action && throwIfNotFound)
        throw std::invalid_argument("Cannot find action '" + std::string(actionNameOrId) + "' in 'InputActions'");
    return action;
}

// Answers in two ways: the return value is the binding's index, and *action receives the action if
// the caller supplied a place for it.
int InputActions::FindBinding(const engine::InputBinding& mask, engine::InputAction** action) const {
    if (!actionAsset) {
        // Clears the output so that the caller does not go on using a pointer from an earlier
        // search. The parameter itself may be null when only the index is wanted, hence the test.
        if (action) *action = nullptr;
        return -1;
    }
    return actionAsset->FindBinding(mask, action);
}

// Returns the scheme by reference and so has no null to signal failure; a disposed set and an
// unknown scheme both throw std::out_of_range. The index is looked up once and kept, which relies
// on the order of the asset's schemes staying the same.
const engine::InputControlScheme& InputActions::GeneralSchemeScheme() const {
    // Has to come first: Dispose does not reset the kept index, so without this test a kept 0
    // would lead straight to a dereference of the null asset.
    if (!actionAsset) throw std::out_of_range("InputActions: the set was disposed");
    // Here -1 stands for "not looked up yet". Definition has a single scheme, so the first call
    // turns -1 into 0 and later calls skip the search. A search that itself yields -1 is repeated
    // at the next call.
    if (generalSchemeSchemeIndex == -1) generalSchemeSchemeIndex = actionAsset->FindControlSchemeIndex("GeneralScheme");
    // Keeps a negative index away from the cast to std::size_t, where -1 would become the largest
    // value and point far outside the vector.
    if (generalSchemeSchemeIndex < 0) throw std::out_of_range("InputActions: no control scheme 'GeneralScheme'");
    return actionAsset->controlSchemes()[static_cast<std::size_t>(generalSchemeSchemeIndex)];
}

// Reaches one map and not the whole asset. Get() is tested first, so the call does nothing when it
// returns null.
void InputActions::GameplayActions::Enable() const {
    if (Get()) Get()->Enable();
}

void InputActions::GameplayActions::Disable() const {
    if (Get()) Get()->Disable();
}

// False has two meanings: the map is there but switched off, or Get() returned null. The && keeps
// the second call from running on a null pointer.
bool InputActions::GameplayActions::enabled() const { return Get() && Get()->enabled(); }

// Makes target the single receiver of the gameplay events in place of the previous one; nullptr
// only unhooks. Old listeners are removed before new ones are added, so passing the same target
// twice does not deliver its events twice. The target is held as a plain pointer and must stay
// alive until another SetCallbacks call or Dispose lets go of it.
void InputActions::GameplayActions::SetCallbacks(IGameplayActions* target) const {
    const auto slots = wrapper->GameplaySlots();
    if (wrapper->gameplayCallbackTarget) {
        // Walks the flat listener list, which holds three entries per action in slot order:
        // started, performed, canceled. Slot 0 uses entries 0 to 2, Roll at slot 3 uses 9 to 11,
        // and the twelve actions together fill 36.
        std::size_t next = 0;
        for (engine::InputAction** slot : slots) {
            engine::InputAction* action = *slot;
            // Null slots are skipped here as in the adding loop; if only one loop skipped them,
            // next would drift and an event would be given another event's listener to remove.
            if (!action) continue;
            // Each entry goes back to the event that issued it, in the order of the push_back
            // calls below. A change of order in one place needs the same change in the other.
            action->started.RemoveListener(wrapper->gameplayCallbackListeners[next++]);
            action->performed.RemoveListener(wrapper->gameplayCallbackListeners[next++]);
            action->canceled.RemoveListener(wrapper->gameplayCallbackListeners[next++]);
        }
    }
    // The removal loop counts from 0, so entries left over from the old target would be taken for
    // those of the new one.
    wrapper->gameplayCallbackListeners.clear();
    wrapper->gameplayCallbackTarget = target;
    if (!target) return;
    for (std::size_t i = 0; i < GameplayActionCount; ++i) {
        engine::InputAction* action = *slots[i];
        if (!action) continue;
        // Holds copies of target and of the method pointer, not references to i or the table row,
        // so it stays usable after the loop ends. At i = 2 it calls target->OnAttack(context).
        auto handler = [target, method = GameplayEntries[i].handler](const Context& context) {
            (target->*method)(context);
        };
        // The same handler is added to all three events, so a method such as OnJump runs on
        // started, performed and canceled alike and has only its context argument to tell them
        // apart. Code that ignores the difference may act several times for one press.
        wrapper->gameplayCallbackListeners.push_back(action->started.AddListener(handler));
        wrapper->gameplayCallbackListeners.push_back(action->performed.AddListener(handler));
        wrapper->gameplayCallbackListeners.push_back(action->canceled.AddListener(handler));
    }
}
