/*
 * Drives a message panel's manager and checks its texts, buttons, animator state and the selection
 * it moves. BuildPanel puts together a fresh panel inside a running Engine, so the tests create
 * the Engine first. A request changes texts and buttons within the call itself, while the slide in
 * or out needs frames, which is why animator checks follow RunFrames and text checks do not. The
 * confirm action is a listener that the test adds to the yes button after making the request.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/ui/SelectionService.h"
#include "ui/UIMessagesManager.h"

using namespace engine;

namespace {

// Plain pointers into the scene, owning nothing: they are good only while the test's Engine lives.
struct Panel {
    UIMessagesManager* manager = nullptr;
    Animator* animator = nullptr;
    Text* title = nullptr;
    Text* text = nullptr;
    Button* close = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
};

Button& MakeButton(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform()).AddComponent<Button>();
}

// The panel as a scene holds it: its own state machine, texts and three buttons, and the
// buttons wired to close it.
Panel BuildPanel(std::vector<Message> messages = {}) {
    Panel p;
    // Lasts until the return, so it covers the references that are assigned after their components
    // have been added.
    Engine::BuildScope scope;
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    GameObject& object = GameObject::Create("MessagePanel");
    p.animator = &object.AddComponent<Animator>();
    p.animator->SetController(AnimatorController::Load("Animators/MessagePanel"));
    p.manager = &object.AddComponent<UIMessagesManager>();
    p.title = &GameObject::Create("Title", &object.transform()).AddComponent<Text>();
    p.text = &GameObject::Create("Text", &object.transform()).AddComponent<Text>();
    p.close = &MakeButton(object, "Close");
    p.yes = &MakeButton(object, "Yes");
    p.no = &MakeButton(object, "No");
    // The order of the list is kept, and it matters: when two entries share an index, the earlier
    // one is shown.
    p.manager->messageList.List = std::move(messages);
    p.manager->titleText = Ref<Text>(p.title);
    p.manager->messageText = Ref<Text>(p.text);
    p.manager->closeButton = Ref<Button>(p.close);
    p.manager->SetYesChoiceButton(Ref<Button>(p.yes));
    p.manager->noChoiceButton = Ref<Button>(p.no);
    for (Button* b : {p.close, p.yes, p.no})
        b->onClick.AddPersistentListener(Ref<UIMessagesManager>(p.manager), &UIMessagesManager::ClosePanel);
    return p;
}

bool Shown(Button* b) { return b->gameObject().activeSelf(); }

} // namespace

TEST(UIMessagesManager, ChoiceAndAdviceShowTheirButtonsAndBringThePanelIn) {
    Engine engine;
    Panel p = BuildPanel({{"Buy?", MessageTypes::VEDIV_SERVICES_Purchase_Advice, 4, "Buy it for 5000 coins?"},
                          {"Second", MessageTypes::VEDIV_SERVICES_Purchase_Advice, 4, "never shown"},
                          {"No board", MessageTypes::VEDIV_SERVICES_Leaderboards_Download_Failed, 1, "Nothing cached"}});
    engine.Frame();
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");

    // The 4 is matched against the third field of a message, not its position in the list.
    p.manager->SetMessage(4, UIMessageType::Choice);
    EXPECT_EQ(p.title->text, "Buy?");  // the first of two with the same index
    EXPECT_EQ(p.text->text, "Buy it for 5000 coins?");
    EXPECT_TRUE(Shown(p.yes));
    EXPECT_TRUE(Shown(p.no));
    EXPECT_FALSE(Shown(p.close));
    // The request only starts the transition; half a second of frames lets the state machine
    // arrive.
    engine.RunFrames(30);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");

    // Made while the choice is still showing, so the buttons have to swap: yes and no go off and
    // close comes on.
    p.manager->SetMessage(1, UIMessageType::Advice);
    EXPECT_EQ(p.title->text, "No board");
    EXPECT_FALSE(Shown(p.yes));
    EXPECT_FALSE(Shown(p.no));
    EXPECT_TRUE(Shown(p.close));
}

TEST(UIMessagesManager, AMissingIndexShowsTheDefaultMessageAndLeavesTheButtons) {
    Engine engine;
    Panel p = BuildPanel({{"Buy?", MessageTypes::VEDIV_SERVICES_Purchase_Advice, 4, "Buy it?"}});
    engine.Frame();
    // The choice comes first so that the buttons differ from what an advice would show; otherwise
    // leaving them alone could not be told from setting them.
    p.manager->SetMessage(4, UIMessageType::Choice);
    engine.RunFrames(30);
    // Switched off so that the check on activeSelf proves the next request switches the panel on
    // again.
    p.manager->gameObject().SetActive(false);
    p.manager->SetMessage(77, UIMessageType::Advice);
    EXPECT_EQ(p.title->text, "ERROR");
    EXPECT_EQ(p.text->text, "An unexpected error has occurred");
    EXPECT_TRUE(p.manager->gameObject().activeSelf());
    EXPECT_TRUE(Shown(p.yes));  // as the choice left them
    EXPECT_TRUE(Shown(p.no));
    EXPECT_FALSE(Shown(p.close));
}

TEST(UIMessagesManager, AGenericMessageHidesYesAndNoAgain) {
    Engine engine;
    Panel p = BuildPanel({{"Buy?", MessageTypes::VEDIV_SERVICES_Purchase_Advice, 4, "Buy it?"}});
    engine.Frame();
    p.manager->SetMessage(4, UIMessageType::Choice);
    // No frame runs after the choice, so the buttons must be put right by this call alone.
    p.manager->SetGenericMessage("You win 500 Coins!");
    EXPECT_EQ(p.title->text, "Generic Message");
    EXPECT_EQ(p.text->text, "You win 500 Coins!");
    EXPECT_FALSE(Shown(p.yes));
    EXPECT_FALSE(Shown(p.no));
    EXPECT_TRUE(Shown(p.close));
}

TEST(UIMessagesManager, AConfirmActionRunsOnceAndNeverForALaterRequest) {
    Engine engine;
    Panel p = BuildPanel({{"Buy?", MessageTypes::VEDIV_SERVICES_Purchase_Advice, 4, "Buy it?"}});
    engine.Frame();
    int purchases = 0;

    p.manager->SetMessage(4, UIMessageType::Choice);
    // Added after the request it belongs to. It counts calls by reference, so a listener surviving
    // the decline would raise purchases on the later yes press.
    p.manager->YesChoiceButton()->onClick.AddListener([&] { ++purchases; });
    EXPECT_TRUE(p.no->Press());  // declined: the panel closes and drops the confirm action
    engine.RunFrames(60);  // in, then out again
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");

    p.manager->SetMessage(4, UIMessageType::Choice);
    int second = 0;
    p.manager->YesChoiceButton()->onClick.AddListener([&] { ++second; });
    EXPECT_TRUE(p.yes->Press());
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(second, 1);
    // ClosePanel leaves the button itself active, so the second press below really tests that the
    // listener is gone.
    EXPECT_TRUE(p.yes->gameObject().activeSelf());
    p.yes->Press();  // the panel's own wiring stays; the confirm action is gone
    EXPECT_EQ(second, 1);
}

TEST(UIMessagesManager, TheSelectionMovesToCloseWhileShownAndComesBackAfter) {
    Engine engine;
    Panel p = BuildPanel();
    // A bare object without a Button is enough, since the selection deals in game objects.
    GameObject& menuButton = GameObject::Create("MenuButton");
    engine.Frame();
    SelectionService* selection = SelectionService::Current();
    ASSERT_NE(selection, nullptr);
    // The panel must be off while the menu button is selected: switching it on is what remembers
    // the old selection and moves it to close.
    p.manager->gameObject().SetActive(false);
    selection->SetSelectedGameObject(&menuButton);
    p.manager->gameObject().SetActive(true);
    EXPECT_EQ(selection->currentSelectedGameObject(), &p.close->gameObject());
    p.manager->gameObject().SetActive(false);
    EXPECT_EQ(selection->currentSelectedGameObject(), &menuButton);
}

TEST(UIMessagesManager, ASecondPanelRemovesItself) {
    Engine engine;
    Panel first = BuildPanel();
    GameObject& other = GameObject::Create("OtherPanel");
    other.AddComponent<UIMessagesManager>();
    // Checked before any frame: adding a second manager does not take over the registration even
    // for a moment.
    EXPECT_EQ(UIMessagesManager::Instance(), first.manager);
    engine.Frame();
    // Just the component goes; its object stays, so the reference is still good here.
    EXPECT_EQ(other.GetComponent<UIMessagesManager>(), nullptr);
}
