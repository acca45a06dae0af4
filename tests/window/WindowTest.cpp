/*
 * Checks what the game's window shows and how it reacts to input. The screenshot tests start the
 * executable as a child process, decode the picture it leaves and count colours, partly inside the
 * box where an engine in this process places a widget. The WindowPlay tests open the window here,
 * push SDL events into the queue and step the engine frame by frame. A pushed event has no effect
 * until a frame runs, so Click advances the loop itself while Mouse leaves that to its caller.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/window/ScreenSpace.h"
#include "app/window/WindowView.h"
#include "content/ContentRegistry.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "player/PlayerBehaviour.h"
#include "ui/GameUIManager.h"
#include "support/CloudTestbed.h"

// These run under a virtual display (tests/window/under_xvfb.sh starts one per test).

using namespace engine;

namespace {

// The process id keeps test processes that run side by side apart. Leftovers under the same name
// are deleted first, so a screenshot found here comes from this run.
std::filesystem::path WorkFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("gorvo-window-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the game's executable; returns its exit code and fills *output with what it printed.
int RunGorvo(const std::string& arguments, std::string* output) {
    // The shell splits the arguments as they are given; only the executable's path is quoted. 2>&1
    // adds the error stream, so a failed assertion can print both.
    const std::string command = std::string("\"") + GORVO_EXECUTABLE + "\" " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output->append(buffer);
    const int status = pclose(pipe);
    // pclose waits for the child to end. A child killed by a signal has no exit code and gives -1,
    // which fails the callers' check for 0 just as a failed popen does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A decoded screenshot: four bytes per pixel, row after row from the top left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture Load(const std::filesystem::path& file) {
        Picture picture;
        const std::string bytes = FileBytes(file);
        // A missing or undecodable file leaves the picture at 0 × 0 with no pixels. Nothing is
        // reported here; the callers' checks on size or colour count then fail.
        if (const auto texture = Texture::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
            picture = {texture->width(), texture->height(), texture->rgba()};
        return picture;
    }
    // The colour, without its alpha.
    unsigned Pixel(int x, int y) const {
        // In a picture 1280 wide, pixel (3, 2) starts at byte (2 * 1280 + 3) * 4 = 10252. There is
        // no range check, so callers keep x and y inside the picture.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2];
    }
    // Colours that cover at least `minPixels` pixels (so that edge blending does not count).
    int DistinctColours(int minPixels) const {
        std::map<unsigned, int> counts;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) ++counts[Pixel(x, y)];
        int distinct = 0;
        // The comparison adds 0 or 1: with minPixels 20, counts of 500, 20 and 19 give 2.
        for (const auto& [colour, count] : counts) distinct += count >= minPixels;
        return distinct;
    }
    // Pixels of the box that differ clearly from its most common colour: what is drawn over the
    // background there.
    int MarkedPixels(int x0, int y0, int x1, int y1) const {
        std::map<unsigned, int> counts;
        // The box is clipped to the picture, and x1 and y1 are exclusive. An empty box counts
        // nothing and the result is 0.
        for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) ++counts[Pixel(x, y)];
        unsigned background = 0;
        int most = 0;
        // On a tie the smaller colour value wins, because the map is ordered and the comparison is
        // strict.
        for (const auto& [colour, count] : counts)
            if (count > most) most = count, background = colour;
        int marked = 0;
        for (const auto& [colour, count] : counts) {
            const int dr = static_cast<int>(colour >> 16 & 255) - static_cast<int>(background >> 16 & 255);
            const int dg = static_cast<int>(colour >> 8 & 255) - static_cast<int>(background >> 8 & 255);
            const int db = static_cast<int>(colour & 255) - static_cast<int>(background & 255);
            // The channel differences are summed: against a background of (20, 20, 20), the colour
            // (50, 50, 50) differs by exactly 90 and is not counted, while (51, 50, 50) is.
            if (std::abs(dr) + std::abs(dg) + std::abs(db) > 90) marked += count;
        }
        return marked;
    }
};

// Where a widget of the scene lies on the 1280 × 720 window the game opens, in pixels.
struct PixelBox {
    int x0, y0, x1, y1;
};
// Lays the scene out in an engine of its own, with no window, and returns plain integers that stay
// valid once that engine is gone. The scene must be laid out as in the child process for the box
// to fit the screenshot.
PixelBox WidgetPixels(int scene, const char* name) {
    Engine engine;
    content::RegisterContent();
    engine.LoadScene(scene);
    engine.RunFrames(2);
    GameObject* object = GameObject::Find(name);
    Graphic* widget = object ? object->GetComponent<Graphic>() : nullptr;
    // The empty box makes MarkedPixels return 0, so a missing widget fails the test instead of
    // crashing it.
    if (!widget) return {0, 0, 0, 0};
    const app::ScreenSpace space{1280, 720};
    const app::ScreenSpace::Rect rect = space.WidgetRect(*widget);
    // Screen coordinates rise upwards and pixel rows run downwards, so the top left corner pairs
    // min.x with max.y.
    const Vector2 topLeft = space.ToPixels({rect.min.x, rect.max.y});
    const Vector2 bottomRight = space.ToPixels({rect.max.x, rect.min.y});
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
            static_cast<int>(bottomRight.y)};
}


TEST(WindowScreenshot, TheMenuIsDrawnWithItsTitle) {
    const auto work = WorkFolder("menu");
    std::string output;
    ASSERT_EQ(RunGorvo("--screenshot " + (work / "menu.png").string() + " --seconds 1 --data-dir " + (work / "data").string(),
                       &output), 0) << output;
    const Picture picture = Picture::Load(work / "menu.png");
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    // A blank or single-colour window would have the right size too, so several colours must each
    // cover 20 pixels or more.
    EXPECT_GE(picture.DistinctColours(20), 4);
    const PixelBox title = WidgetPixels(content::MainMenuScene, "Title");
    EXPECT_GT(picture.MarkedPixels(title.x0, title.y0, title.x1, title.y1), 200) << "the title is not drawn";
}

TEST(WindowScreenshot, TheCityIsDrawnWithTheScore) {
    const auto work = WorkFolder("city");
    std::string output;
    ASSERT_EQ(RunGorvo("--autoplay --seed 2 --screenshot " + (work / "city.png").string() + " --seconds 6 --data-dir " +
                           (work / "data").string(),
                       &output), 0) << output;
    // Makes sure the run reported the city before its picture is judged; a picture of another
    // scene could also be colourful.
    ASSERT_NE(output.find("(City)"), std::string::npos) << output;
    const Picture picture = Picture::Load(work / "city.png");
    ASSERT_EQ(picture.width, 1280);
    // Sky, street, buildings in several colours, the player and the HUD.
    EXPECT_GE(picture.DistinctColours(200), 8);
    const PixelBox score = WidgetPixels(content::CityScene, "ScoreText");
    // Tells a widget that was not found, whose box is empty, from a score that was not drawn.
    ASSERT_GT(score.x1, score.x0);
    EXPECT_GT(picture.MarkedPixels(score.x0, score.y0, score.x1, score.y1), 15) << "the score is not drawn";
}

// Both runs get the same touches, seed and duration, but each has its own data folder, so the
// second does not start from anything the first one saved.
TEST(WindowScreenshot, AReplayDrawsTheSameFinalFrameTwice) {
    const auto work = WorkFolder("replay");
    const std::string replay = std::string(GORVO_TESTS_DIR) + "/content/replays/city_walk.touches";
    for (const char* run : {"1", "2"}) {
        std::string output;
        ASSERT_EQ(RunGorvo("--play " + replay + " --seed 5 --seconds 10 --screenshot " + (work / run).string() +
                               ".png --data-dir " + (work / run).string(),
                           &output), 0) << output;
    }
    const std::string first = FileBytes(work / "1.png");
    // Two blank frames would also be equal, so the first picture must show something before the
    // files are compared.
    ASSERT_GT(Picture::Load(work / "1.png").DistinctColours(200), 4) << "nothing was drawn";
    // The files are compared byte for byte. EXPECT_TRUE keeps gtest from printing their binary
    // contents when they differ.
    EXPECT_TRUE(first == FileBytes(work / "2.png")) << "the second run drew another frame";
}

// The window in this process, with mouse events as SDL delivers them.
class WindowPlay : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the capture is in place before the window and
    // engine exist and goes last.
    LogCapture log;
    std::unique_ptr<app::WindowView> view;  // outlives the engine, whose loop draws into it
    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    testing_support::CloudTestbed cloud{engine};

    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        app::WindowView::Settings settings;
        settings.repeatable = true;
        std::string error;
        view = app::WindowView::Open(settings, &error);
        ASSERT_TRUE(view) << error;
        // The callback holds this fixture's pointer and uses view, so view must be set before the
        // first frame and the callback cleared in TearDown.
        engine.SetDrawCallback([this] { view->Draw(); });
    }
    void TearDown() override { engine.SetDrawCallback(nullptr); }

    // Events are pumped before the engine's frame, so input pushed beforehand is seen by the very
    // next frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            view->PumpEvents();
            engine.Frame();
        }
    }
    // The condition is tested before each frame, so nothing runs if it already holds, and once
    // more after the last frame, so a change made by that frame still counts.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }

    Vector2 PixelOf(Vector2 screen) const { return view->space().ToPixels(screen); }
    // The result is in screen coordinates, with y upwards; PixelOf turns it into the window pixels
    // that Mouse takes. A box from (100, 200) to (300, 260) gives (200, 230). An unknown name
    // gives a point off the screen.
    Vector2 CentreOf(const char* name) const {
        GameObject* object = GameObject::Find(name);
        Graphic* widget = object ? object->GetComponent<Graphic>() : nullptr;
        if (!widget) return {-1.0f, -1.0f};
        const app::ScreenSpace::Rect rect = view->space().WidgetRect(*widget);
        return {(rect.min.x + rect.max.x) / 2.0f, (rect.min.y + rect.max.y) / 2.0f};
    }

    // Only queues the event; it is handled at the next Frames call. SDL_Event is a union, so just
    // the part that matches the type is filled, and button is ignored for a motion.
    static void Mouse(Uint32 type, Uint8 button, Vector2 pixel) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(pixel.x);
            event.motion.y = static_cast<Sint32>(pixel.y);
        } else {
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(pixel.x);
            event.button.y = static_cast<Sint32>(pixel.y);
        }
        SDL_PushEvent(&event);
    }
    // Press and release fall in separate frames, so the widget sees the button held for a frame
    // before it is let go. The position is worked out once and serves both.
    void Click(const char* name) {
        const Vector2 at = PixelOf(CentreOf(name));
        Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at);
        Frames(1);
    }
    // A first launch: a click on the log-in panel's guest button brings the menu.
    void LogIn() {
        // A fatal assertion leaves only this function, so callers wrap LogIn in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(FramesUntil([] { return FireBaseAuthentication::Auth != nullptr; }));
        Click("AnonymousLoginButton");
        ASSERT_TRUE(FramesUntil([] { return GameObject::Find("StartButton") != nullptr; }));
    }
    // Takes the player's own route from menu to city through log-in and the start button, since
    // both steps need frames to complete.
    void EnterCity() {
        engine.LoadScene(content::MainMenuScene);
        Frames(3);
        ASSERT_NO_FATAL_FAILURE(LogIn());
        Click("StartButton");
        ASSERT_TRUE(FramesUntil([&] { return engine.ActiveScene().buildIndex() == content::CityScene; }));
        Frames(3);
        ASSERT_NE(GameUIManager::Instance(), nullptr);
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
    }
};

TEST_F(WindowPlay, AClickOnTheStartButtonLoadsTheCity) {
    engine.LoadScene(content::MainMenuScene);
    Frames(3);
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // A click beside the button does nothing.
    const Vector2 beside = PixelOf(CentreOf("StartButton")) + Vector2{0.0f, -200.0f};
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, beside);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, beside);
    // Long enough for a scene change set off by the stray click to show up.
    Frames(200);
    ASSERT_EQ(engine.ActiveScene().buildIndex(), content::MainMenuScene);
    Click("StartButton");
    EXPECT_TRUE(FramesUntil([&] { return engine.ActiveScene().buildIndex() == content::CityScene; }));
}

TEST_F(WindowPlay, DragsOnBothJoysticksMoveAndTurnThePlayerAtOnce) {
    EnterCity();
    Joystick* move = GameUIManager::Instance()->MoveJoystick();
    Joystick* rotate = GameUIManager::Instance()->RotateJoystick();
    Transform& player = PlayerBehaviour::Instance()->transform();
    const Vector3 start = player.position();
    const Vector3 startForward = player.forward();

    // The left button is one finger on the move joystick, the right button a second one on the
    // turn joystick; the mouse drags both.
    const float scale = view->space().Scale();
    const Vector2 moveAt = PixelOf(CentreOf("MoveJoystick"));
    const Vector2 rotateAt = PixelOf(CentreOf("RotateJoystick"));
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, moveAt);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 0, moveAt + Vector2{0.0f, -move->radius * scale});  // up the screen
    Frames(1);
    // A drag by the whole radius must give full deflection. This is checked before the second
    // button goes down, because one mouse position then serves both fingers.
    EXPECT_NEAR(move->Direction().y, 1.0f, 0.05f);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, rotateAt);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 0, rotateAt + Vector2{rotate->radius * scale * 0.5f, 0.0f});
    Frames(1);
    EXPECT_TRUE(move->IsPressed());
    EXPECT_TRUE(rotate->IsPressed());
    EXPECT_GT(rotate->Direction().x, 0.3f);
    Frames(60);
    EXPECT_GT(Vector3::Distance(start, player.position()), 1.0f) << "the player did not walk";
    // For unit vectors a dot product of 0.999 is an angle of about 2.6 degrees, so a smaller turn
    // does not count.
    EXPECT_LT(Vector3::Dot(startForward, player.forward()), 0.999f) << "the player did not turn";

    // The buttons are released one at a time, in reverse order, to show that each release ends
    // only its own finger.
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, rotateAt);
    Frames(1);
    EXPECT_FALSE(rotate->IsPressed());
    EXPECT_TRUE(move->IsPressed()) << "lifting one finger lifted the other";
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, moveAt);
    Frames(1);
    EXPECT_FALSE(move->IsPressed());
}

TEST_F(WindowPlay, PausingStopsThePhysicsSteps) {
    // One way to pause; every case goes through the same checks in the loop below.
    struct Case {
        const char* how;
        std::function<void()> pause;
    };
    const Case cases[] = {
        {"a click on the pause button", [this] { Click("PauseButton"); }},
        {"the Escape key", [this] {
             SDL_Event event{};
             event.type = SDL_KEYDOWN;
             event.key.keysym.sym = SDLK_ESCAPE;
             SDL_PushEvent(&event);
             Frames(1);
         }},
    };
    EnterCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const auto before = engine.clock().physicsStepCount;
        Frames(10);
        // Without this check a game that never ran would pass. In the second case it also shows
        // that the first one was resumed.
        ASSERT_GT(engine.clock().physicsStepCount, before) << "the game was not running";
        c.pause();
        // Read after the pause, because the click runs frames of its own in which physics may
        // still step.
        const auto paused = engine.clock().physicsStepCount;
        Frames(30);
        EXPECT_EQ(engine.clock().physicsStepCount, paused);
        GameUIManager::Instance()->PauseManager();  // back to the game for the next case
    }
}

} // namespace

TEST_F(WindowPlay, TheScreenResolutionsAreTheWindowsSizes) {
    engine.LoadScene(content::MainMenuScene);
    Frames(2);
    // The display's own sizes: not the list a headless run keeps, and the size of the screen
    // tests/window/under_xvfb.sh starts.
    const std::vector<Resolution> headlessList = {{1280, 720}, {1600, 900}, {1920, 1080}};
    const std::vector<Resolution>& listed = Screen::Resolutions();
    EXPECT_NE(listed, headlessList);
    EXPECT_NE(std::find(listed.begin(), listed.end(), Resolution{1280, 720}), listed.end());
    // The size must reach both the engine's Screen and the view's pixel space, which the mouse
    // positions are computed from.
    Screen::SetResolution(800, 600);  // what the options' resolution choice does
    Frames(2);
    EXPECT_EQ(Screen::Current(), (Resolution{800, 600}));
    EXPECT_EQ(view->space().pixelWidth, 800);
    EXPECT_EQ(view->space().pixelHeight, 600);
}

// The main menu asks the screen to stay on; the window then holds the display's screen saver off.
TEST_F(WindowPlay, TheMenuKeepsTheDisplayAwake) {
    // Starts from the opposite state, so that the later values can only come from loading the
    // menu.
    Screen::SetSleepTimeout(Screen::SystemSetting);
    Frames(1);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    engine.LoadScene(content::MainMenuScene);
    Frames(3);
    // The first check covers the scene's request, the second whether the window passed it on to
    // SDL.
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
}
