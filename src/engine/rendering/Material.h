#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A surface look: named colour properties, as its shader offers them. The first one is the
// main colour ("_Color" unless built otherwise). Writing a property the material lacks
// changes nothing; reading one answers Color::Clear().
class Material {
public:
    static constexpr const char* MainColorProperty = "_Color";

    explicit Material(std::string name, Color mainColor = Color::White(),
                      std::string mainProperty = MainColorProperty);

    const std::string& name() const { return materialName; }

    Color color() const { return properties.front().second; }
    void SetColor(Color value) { properties.front().second = value; }
    const std::string& mainColorProperty() const { return properties.front().first; }

    // Declares a further colour property with its start value; one already there takes the value.
    Material& AddColorProperty(std::string property, Color value);
    bool HasColor(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);

private:
    std::string materialName;
    std::vector<std::pair<std::string, Color>> properties;  // never empty
};

} // namespace engine
