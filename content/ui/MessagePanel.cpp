/*
 * Assembles the message panel and hands its parts to the UIMessagesManager on the panel object,
 * which holds Refs to the animator, the two texts and the three buttons. Title and message are
 * created without text, while the button captions are fixed here. The panel object itself is left
 * active when building ends.
 */
#include "content/ui/MessagePanel.h"

#include "content/ui/ScreenLayout.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIMessagesManager.h"

namespace content {

namespace {

// The caption is plain text with no language key, unlike the buttons made by CaptionedButton.
engine::Button& PanelButton(engine::GameObject& panel, const char* name, const char* caption, float x) {
    using namespace engine;
    GameObject& object = GameObject::Create(name, &panel.transform());
    Button& button = object.AddComponent<Button>();
    button.anchor = {x, 0.35f};
    button.size = {160.0f, 56.0f};
    GameObject& label = GameObject::Create("Label", &object.transform());
    Text& text = label.AddComponent<Text>();
    text.text = caption;
    // Widgets are placed by their own screen anchor, not relative to the parent, so the label
    // repeats the button's anchor and size to lie exactly on it.
    text.anchor = button.anchor;
    text.size = button.size;
    return button;
}

} // namespace

void BuildMessagePanel(engine::Transform& canvas) {
    using namespace engine;
    GameObject& panel = GameObject::Create("MessagePanel", &canvas);
    Animator& animator = panel.AddComponent<Animator>();
    animator.SetController(AnimatorController::Load("Animators/MessagePanel"));
    UIMessagesManager& manager = panel.AddComponent<UIMessagesManager>();
    // Dims the screen behind the message and keeps fingers off what lies beneath.
    Image& backdrop = GameObject::Create("Backdrop", &panel.transform()).AddComponent<Image>();
    backdrop.color = {0.0f, 0.0f, 0.0f, 0.6f};
    CoverScreen(backdrop);
    // A failed load is only logged: the panel is still built and wired, and the manager keeps the
    // messageList it was constructed with.
    if (auto list = MessageList::Load("MessageList"))
        manager.messageList = std::move(*list);
    else
        Log::Error("MessageList could not be loaded");

    Text& title = GameObject::Create("Title", &panel.transform()).AddComponent<Text>();
    title.anchor = {0.5f, 0.65f};
    title.fontSize = 30;
    Text& message = GameObject::Create("Message", &panel.transform()).AddComponent<Text>();
    message.anchor = {0.5f, 0.5f};
    message.size = {560.0f, 120.0f};
    manager.titleText = Ref<Text>(title);
    manager.messageText = Ref<Text>(message);
    manager.animator = Ref<Animator>(animator);

    // On the 1920 unit layout the centres fall at 960, 768 and 1152. With buttons 160 wide that
    // leaves gaps of 32, so the three fit side by side.
    Button& close = PanelButton(panel, "CloseButton", "OK", 0.5f);
    Button& yes = PanelButton(panel, "YesButton", "Yes", 0.4f);
    Button& no = PanelButton(panel, "NoButton", "No", 0.6f);
    manager.closeButton = Ref<Button>(close);
    manager.SetYesChoiceButton(Ref<Button>(yes));
    manager.noChoiceButton = Ref<Button>(no);
    // One ClosePanel listener serves all three, so the yes and no buttons differ here only in how
    // the manager holds them.
    for (Button* button : {&close, &yes, &no})
        button->onClick.AddPersistentListener(Ref<UIMessagesManager>(manager), &UIMessagesManager::ClosePanel);
}

} // namespace content
