/*
 * Fills the message panel and drives its animation, buttons and selection. SetMessage looks up an
 * authored message and SetGenericMessage takes its text directly; both write the texts, fire
 * "Enter" and choose the visible buttons. ClosePanel fires "Exit" and clears the yes button.
 * Enabling the component moves the selection to the close button, and disabling it gives the
 * selection back to the object held before.
 */
#include "ui/UIMessagesManager.h"

#include "core/SceneSingleton.h"
#include "engine/ui/SelectionService.h"

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

void UIMessagesManager::OnCreate() {
    if (!RegisterSceneSingleton(instance, *this)) return;
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void UIMessagesManager::OnEnable() {
    engine::SelectionService* selection = engine::SelectionService::Current();
    if (!selection) return;
    // Must come before the selection moves, or the close button itself would be remembered and
    // selected again on disable.
    lastSelectedObject.Reset(selection->currentSelectedGameObject());
    if (closeButton) selection->SetSelectedGameObject(&closeButton->gameObject());
}

void UIMessagesManager::OnDisable() {
    if (engine::SelectionService* selection = engine::SelectionService::Current())
        selection->SetSelectedGameObject(lastSelectedObject.Get());
}

void UIMessagesManager::SetMessage(int messageIndex, UIMessageType type) {
    const Message* found = nullptr;
    for (const Message& message : messageList.List) {
        // Matches the authored index, not the position in the list; among duplicates the first
        // wins.
        if (message.MessageIndex == messageIndex) {
            found = &message;
            break;
        }
    }
    if (!found) {
        ShowDefaultMessage();
        return;
    }
    Write(titleText, found->MessageTitle);
    Write(messageText, found->MessageDescription);
    if (animator) animator->SetTrigger("Enter");
    switch (type) {
    case UIMessageType::Choice: ShowButtons(true, true, false); break;
    case UIMessageType::Advice: ShowButtons(false, false, true); break;
    default: break;
    }
}

// Used when no message has the requested index. It switches the panel's object on directly and
// leaves the buttons as last set.
void UIMessagesManager::ShowDefaultMessage() {
    Write(titleText, "ERROR");
    Write(messageText, "An unexpected error has occurred");
    gameObject().SetActive(true);
}

void UIMessagesManager::SetGenericMessage(const std::string& message) {
    Write(titleText, "Generic Message");
    Write(messageText, message);
    if (animator) animator->SetTrigger("Enter");
    ShowButtons(false, false, true);
}

void UIMessagesManager::ShowButtons(bool no, bool yes, bool close) {
    Show(noChoiceButton, no);
    Show(yesChoiceButton, yes);
    Show(closeButton, close);
}

void UIMessagesManager::YesButtonClearListeners() {
    if (yesChoiceButton) yesChoiceButton->onClick.RemoveAllListeners();
}

void UIMessagesManager::ClosePanel() {
    if (animator) animator->SetTrigger("Exit");
    // Without this, an action attached for one question would also run when yes is pressed on the
    // next.
    YesButtonClearListeners();
}

void UIMessagesManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("YesButtonClearListeners", this, &UIMessagesManager::YesButtonClearListeners);
    wiring.Add("ClosePanel", this, &UIMessagesManager::ClosePanel);
}
