/*
 * Turns keys into texts, clips and sprites for the current language and pushes them into the
 * localized components found in memory. OnCreate registers the controller, loads the table and
 * runs the refreshes, which call back into the lookups here. LocalizeText passes a filled cell
 * through FormatText, which swaps placeholders for their unescaped values. On a language change
 * the table must be reloaded before the refresh, because texts come from the loaded table while
 * clips and sprites follow the language value directly.
 */
#include "JsonMultiLanguage/MultiLanguageController.h"

#include <cctype>
#include <cstdint>

#include "JsonMultiLanguage/AudioSourceMultiLanguage.h"
#include "JsonMultiLanguage/BaseMultiLanguage.h"
#include "JsonMultiLanguage/UIDropdownMultiLanguage.h"
#include "JsonMultiLanguage/UiImageMultiLanguage.h"
#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "core/quests/QuestManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* TableName = "Data";

// Appends one code point as one to four UTF-8 bytes. For 0xE9 the two-byte branch gives 0xC0 | 3 =
// 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    // Surrogate halves and values past the Unicode range have no UTF-8 form, so they become the
    // replacement character U+FFFD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// `count` hex digits at `at`, or none.
std::optional<std::uint32_t> Hex(std::string_view text, std::size_t at, std::size_t count) {
    // Too few characters left counts as no number, so a caller never gets a value from a shortened
    // sequence.
    if (at + count > text.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The character functions need a non-negative value, and bytes of UTF-8 text can be
        // negative as plain char.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return value;
}

// Resolves the escape sequences of regular-expression syntax in a tag's replacement. A malformed
// sequence, or a backslash before any other character, stands for the character after the
// backslash; a backslash at the very end stays.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            ++i;
            continue;
        }
        const char e = text[i + 1];
        // Both characters are consumed before the switch, so each case finds its operand, if any,
        // at i.
        i += 2;
        switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1B'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x':
            if (auto code = Hex(text, i, 2)) {
                AppendUtf8(out, *code);
                i += 2;
            } else {
                out += e;
            }
            break;
        case 'u':
            if (auto code = Hex(text, i, 4)) {
                i += 4;
                // A surrogate pair written as two escapes is one character.
                if (*code >= 0xD800 && *code <= 0xDBFF && i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u') {
                    // Here i stands on the second backslash, so its digits start at i + 2. If they
                    // are no low surrogate, i stays put and that escape is decoded on its own in
                    // the next round.
                    if (auto low = Hex(text, i + 2, 4); low && *low >= 0xDC00 && *low <= 0xDFFF) {
                        code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                        i += 6;
                    }
                }
                AppendUtf8(out, *code);
            } else {
                out += e;
            }
            break;
        case 'c':
            if (i < text.size()) {
                const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
                // Control characters: the letter's distance from '@' is the code, so \cA and \ca
                // both give 1. The accepted range yields 0 to 31.
                if (letter >= '@' && letter <= '_') {
                    out += static_cast<char>(letter - '@');
                    ++i;
                    break;
                }
            }
            out += e;
            break;
        default:
            if (e >= '0' && e <= '7') {
                // Up to three octal digits, as one byte's worth.
                std::uint32_t code = static_cast<std::uint32_t>(e - '0');
                for (int more = 0; more < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++more, ++i)
                    code = code * 8 + static_cast<std::uint32_t>(text[i] - '0');
                // \101 gives 65, the letter A. Three digits can reach 511, so the mask keeps the
                // low eight bits; results from 128 up still take two bytes in UTF-8.
                AppendUtf8(out, code & 0xFF);
            } else {
                out += e;
            }
        }
    }
    return out;
}

// Replaces from left to right in place. The placeholder must not be empty: it would match at every
// position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skips the inserted text, so a replacement that contains its own placeholder is not
        // expanded again without end.
        at += to.size();
    }
}

} // namespace

void MultiLanguageController::OnCreate() {
    // A second controller while the first lives stays without a role: it loads and refreshes nothing.
    if (instance && instance.Get() != this) return;
    // Registration comes before the refreshes because localized components reach the controller
    // through Instance() and do nothing while it is null.
    instance.Reset(this);
    // Without a table nothing is refreshed and OnUpdated is not raised, so the widgets keep what
    // the scene gave them.
    if (!ReadFile()) return;
    UpdateBaseComponent();
    UpdateLanguageAudio();
    UpdateLanguageSprite();
    OnUpdated.Invoke();
}

bool MultiLanguageController::ReadFile() {
    // The numeric value of the language selects what is read, so the order of the Languages
    // enumerators must match the table.
    auto table = CSVReader::ReadFile(TableName, static_cast<int>(currentLanguage) + 1);
    if (!table) return false;
    // The whole table is replaced only after a successful read, so entries of two languages never
    // mix.
    csvFile = std::move(*table);
    return true;
}

std::string MultiLanguageController::LocalizeText(const std::string& key) const {
    const auto cell = csvFile.find(key);
    if (cell == csvFile.end()) {
        engine::Log::Warning("FormatText Null");
        return "NULL";
    }
    // Both markers are returned without going through the tags, so no placeholder can alter them.
    if (cell->second.empty()) return "ERROR_LOCALIZATION";
    return FormatText(cell->second);
}

std::string MultiLanguageController::LocalizeText(LocalizationKeys key) const {
    // The enumerator's name is the lookup key, so it has to match the table's key exactly.
    return LocalizeText(std::string(LocalizationKeyName(key)));
}

std::optional<std::string> MultiLanguageController::LocalizeKey(const std::string& key) const {
    const auto cell = csvFile.find(key);
    if (cell == csvFile.end()) return std::nullopt;
    // No tags are applied here, and an empty cell comes back as an empty string, which differs
    // from an absent key.
    return cell->second;
}

std::string MultiLanguageController::FormatText(std::optional<std::string_view> str) const {
    if (!str) {
        engine::Log::Warning("FormatText Null");
        return "NULL";
    }
    std::string text(*str);
    for (const LocalizationTag& tag : tags) {
        // An empty placeholder matches nowhere.
        if (tag.Tag().empty()) continue;
        // Later tags also see what earlier ones inserted: with A replaced by B and then B by C, an
        // A ends as C. Only the replacement is unescaped; backslashes in the cell itself stay.
        ReplaceAll(text, tag.Tag(), Unescape(tag.Value()));
    }
    return text;
}

std::string MultiLanguageController::ReturnStringLanguage() const {
    switch (currentLanguage) {
    case Languages::EN: return "_En";
    case Languages::ES: return "_Es";
    case Languages::NONE: break;
    }
    return "";
}

std::shared_ptr<const engine::AudioClip> MultiLanguageController::LocalizeSound(const std::string& key) const {
    // With key "Door" and EN this loads "Sounds/Door_En"; under NONE the suffix is empty and
    // "Sounds/Door" is tried.
    if (auto clip = engine::Resources::LoadAudioClip("Sounds/" + key + ReturnStringLanguage())) return clip;
    return engine::Resources::LoadAudioClip("Sounds/404Audio");
}

std::shared_ptr<const engine::Sprite> MultiLanguageController::LocalizeImage(const std::string& key) const {
    // Each call makes a new sprite over the whole picture; nothing is cached.
    if (auto sprite = engine::Resources::LoadSprite("Sprites/" + key + ReturnStringLanguage())) return sprite;
    return engine::Resources::LoadSprite("Sprites/404Image");
}

void MultiLanguageController::UpdateBaseComponent() {
    engine::Engine& engine = engine::Engine::Current();
    // UpdateLanguage is virtual, so each kind of text component applies its own lookup.
    for (BaseMultiLanguage* text : engine.FindAll<BaseMultiLanguage>(true)) text->UpdateLanguage();
    for (UIDropdownMultiLanguage* dropdown : engine.FindAll<UIDropdownMultiLanguage>(true)) dropdown->UpdateLanguage();
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateLanguage();
}

void MultiLanguageController::UpdateLanguageAudio() {
    for (AudioSourceMultiLanguage* component : engine::Engine::Current().FindAll<AudioSourceMultiLanguage>(true))
        UpdateSpecificLanguageAudio(*component);
}

void MultiLanguageController::UpdateSpecificLanguageAudio(AudioSourceMultiLanguage& component) {
    engine::AudioSource* source = component.audio.Get();
    // A component without a key or source keeps its present clip instead of getting the 404 one.
    if (component.key.empty() || !source) return;
    source->clip = LocalizeSound(component.key);
}

void MultiLanguageController::UpdateLanguageSprite() {
    for (UiImageMultiLanguage* component : engine::Engine::Current().FindAll<UiImageMultiLanguage>(true)) {
        engine::Image* image = component->image.Get();
        if (component->key.empty() || !image) continue;
        image->sprite = LocalizeImage(component->key);
    }
}

void MultiLanguageController::UpdateAllLanguageComponents() {
    UpdateBaseComponent();
    UpdateLanguageAudio();
    UpdateLanguageSprite();
    // Raised last, so listeners find the components already refreshed.
    OnUpdated.Invoke();
}

void MultiLanguageController::SetComponentIntoTexts() {
    for (engine::Text* widget : engine::Engine::Current().FindAll<engine::Text>(true)) {
        // As the editor does on adding it: the new component takes the widget of its object.
        auto& localized = widget->gameObject().AddComponent<UiTextMultiLanguage>();
        // The new component's key is still empty, so refreshes leave the widget's text alone until
        // a key is filled in.
        localized.text = widget;
    }
}
