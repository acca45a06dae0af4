#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// An image whose picture is the localized one of `key`. Only the controller's refreshes assign
// it, so until one runs the image keeps the scene's picture.
class UiImageMultiLanguage : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Image> image;

    const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    engine::Image* Image() const { return image.Get(); }
    void SetImage(engine::Image* value) { image = value; }

    void OnFirstFrame() override;
    // The controller's full refresh (no table reload).
    void UpdateLanguage();
    // Takes the image widget of its own object when none is set.
    void SetTextComponent();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
