#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    // A tap of another finger: it leaves a finger that holds the button alone.
    if (!interactable || !IsActiveAndEnabled()) return false;
    onPointerDown.Invoke();
    onPointerUp.Invoke();
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
    return true;
}

bool Button::PointerDown() {
    if (pressed || !interactable || !IsActiveAndEnabled()) return false;
    pressed = true;
    onPointerDown.Invoke();
    return true;
}

bool Button::PointerUp(bool inside) {
    if (!pressed) return false;
    pressed = false;
    // The finger lifts whatever happened meanwhile; it clicks only on a button still live.
    onPointerUp.Invoke();
    if (inside && interactable && IsActiveAndEnabled()) onClick.Invoke();
    return true;
}

} // namespace engine
