#pragma once

class ConfigurationPanelManager;

namespace engine {
class GameObject;
class Transform;
}

namespace content {

// The menu's options panel: music and effects volumes, graphics quality, view distance, the
// screen resolution list with its scrollbar, input mode, look sensitivity, post-processing on
// and off, mute and unmute, language, quit and close. It starts switched off; the button
// "OptionsButton" on `menu` shows it. A ConfigurationManager on an object of its own gives the
// panel's sliders the stored volumes at the scene's start.
ConfigurationPanelManager& BuildOptionsPanel(engine::Transform& canvas, engine::Transform& menu);

// The two volume sliders of a game scene's menu under `parent`, with the ConfigurationManager
// (on an object of its own, always active) that gives them the stored volumes at the start.
void BuildVolumeSliders(engine::Transform& parent);

} // namespace content
