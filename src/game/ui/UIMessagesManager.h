#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/MessageList.h"
#include "ui/UIMessageType.h"

// The scene's single modal message panel: a title, a text and the close, yes and no buttons,
// brought in by its state machine's "Enter" trigger. A caller of a choice attaches its
// confirm action to the yes button; those actions are removed when the panel closes.
class UIMessagesManager : public engine::Component {
public:
    static UIMessagesManager* Instance() { return instance.Get(); }

    MessageList messageList;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> yesChoiceButton;
    engine::Ref<engine::Button> noChoiceButton;
    engine::Ref<engine::GameObject> lastSelectedObject;

    engine::Button* YesChoiceButton() const { return yesChoiceButton.Get(); }
    void SetYesChoiceButton(engine::Ref<engine::Button> button) { yesChoiceButton = std::move(button); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetMessage(int messageIndex, UIMessageType type);
    void SetGenericMessage(const std::string& message);
    void YesButtonClearListeners();
    // Wired to the panel's buttons: takes the panel out and drops any confirm action.
    void ClosePanel();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void ShowDefaultMessage();
    void ShowButtons(bool no, bool yes, bool close);
    static inline engine::Ref<UIMessagesManager> instance;
};
