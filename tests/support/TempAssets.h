/*
 * Points the engine's asset root at a fresh folder for as long as an object lives, and lets a test
 * fill that folder with files. The constructor keeps the old root before setting its own, and the
 * destructor puts it back before deleting the folder. The folder's name depends on the process id
 * alone, so a process can hold just one object at a time.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"

namespace testing_support {

// A scratch assets folder for one test; the previous root comes back afterwards.
class TempAssets {
public:
    TempAssets() : previous(engine::Resources::Root()) {
        root = std::filesystem::temp_directory_path() / ("gorvo-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    ~TempAssets() {
        engine::Resources::SetRoot(previous);
        // With an error_code, a failed delete is ignored instead of throwing out of the
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // `name` with its extension, relative to the root.
    void Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const std::filesystem::path& Root() const { return root; }
    void Remove(const std::string& name) const { std::filesystem::remove(root / name); }

    // The length is passed explicitly because the data contains zero bytes; the minus 1 drops the
    // literal's own terminator.
    void WritePicture(const std::string& name) const { Write(name, std::string(OnePixelPng, sizeof OnePixelPng - 1)); }
    void WriteClip(const std::string& name, float length) const {
        // to_string writes six decimals, so a length of 1.5 becomes {"length": 1.500000}.
        Write(name + ".clip.json", "{\"length\": " + std::to_string(length) + "}");
    }

private:
    static constexpr char OnePixelPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02"
        "\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\xda\x63\x10\x50\x30\x00\x00\x00\xa4\x00"
        "\x61\x0a\x9b\xae\xde\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

    std::filesystem::path root;
    std::filesystem::path previous;
};

} // namespace testing_support
