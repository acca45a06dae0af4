/*
 * Builds a scene's loading screen and hands its moving parts to the LoadingScreenBarSystem on the
 * same object: the pictures, the tip line and the bar as references, the tips as two lists of
 * strings. The pictures are created before the texts and the bar, so that these are drawn over
 * them.
 */
#include "content/ui/LoadingScreen.h"

#include <string>

#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "content/ui/ScreenLayout.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

using namespace engine;

// The slideshow's pictures, plain colours for now: dusk, night and dawn over the city.
constexpr Color Backgrounds[] = {{0.16f, 0.10f, 0.24f, 1.0f}, {0.05f, 0.06f, 0.14f, 1.0f}, {0.30f, 0.20f, 0.16f, 1.0f}};

} // namespace

LoadingScreenBarSystem& BuildLoadingScreen(Transform& canvas) {
    GameObject& screen = GameObject::Create("LoadingScreen", &canvas);
    LoadingScreenBarSystem& loader = screen.AddComponent<LoadingScreenBarSystem>();

    int index = 0;
    // The index is raised before it is used, so the names run from Background1 to Background3. The
    // first picture alone stays on, which is entry 0 of the loader's list.
    for (const Color& color : Backgrounds) {
        GameObject& picture = GameObject::Create("Background" + std::to_string(++index), &screen.transform());
        Image& image = picture.AddComponent<Image>();
        image.color = color;
        CoverScreen(image);  // the scene's controls stay out of reach while it loads
        picture.SetActive(index == 1);
        loader.backgroundImages.emplace_back(picture);
    }

    Text& caption = GameObject::Create("LoadingCaption", &screen.transform()).AddComponent<Text>();
    caption.fontSize = 40;
    caption.anchor = {0.5f, 0.3f};
    caption.size = {600.0f, 60.0f};
    UiTextMultiLanguage& localized = caption.gameObject().AddComponent<UiTextMultiLanguage>();
    localized.text = Ref<Text>(caption);
    localized.textKey = "HUD_LOADING";

    // Unlike the caption above, this text gets no localisation component: its words come from the
    // tip lists below, and it stays empty until one is chosen.
    Text& tip = GameObject::Create("TipText", &screen.transform()).AddComponent<Text>();
    tip.fontSize = 28;
    tip.anchor = {0.5f, 0.2f};
    tip.size = {1400.0f, 90.0f};
    loader.tipText = Ref<Text>(tip);

    Image& bar = GameObject::Create("Bar", &screen.transform()).AddComponent<Image>();
    bar.anchor = {0.5f, 0.1f};
    bar.size = {1200.0f, 28.0f};
    bar.color = {0.95f, 0.75f, 0.1f, 1.0f};
    bar.fillMethod = Image::FillMethod::Horizontal;
    // Emptied here so that the first load starts from zero.
    bar.SetFillAmount(0.0f);
    loader.bar = Ref<Image>(bar);

    // The two lists run in parallel, five tips each in the same order: index 1 is the tip about
    // rolling in both. Add, remove or move a tip in both lists together, so that an index means
    // the same in either language.
    loader.tips_EN = {
        "Defeat enemies to fill the evolution bar, then press Evolve to take on a stronger form.",
        "Roll through an attack: nothing can hurt you while you roll.",
        "The combo hits hard and protects you while it lasts, but it needs time to charge again.",
        "Hold Sprint to cross the city fast, and let it cool down between runs.",
        "Finish a quest before its time runs out to earn its reward.",
    };
    loader.tips = {
        "Derrota enemigos para llenar la barra de evolución y pulsa Evolucionar para tomar una forma más fuerte.",
        "Rueda para esquivar un ataque: nada puede herirte mientras ruedas.",
        "El combo golpea fuerte y te protege mientras dura, pero necesita tiempo para cargarse de nuevo.",
        "Mantén Correr para cruzar la ciudad rápido y deja que se enfríe entre carreras.",
        "Termina una misión antes de que se acabe el tiempo para ganar su recompensa.",
    };

    // Switched off as the last step, which hides the pictures, the texts and the bar together
    // while leaving their own states as set above.
    screen.SetActive(false);
    return loader;
}

} // namespace content
