/*
 * Turns the command line into options and runs the game with them; options that cannot be parsed
 * print their message to stderr and give exit code 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseOptions(args);
    if (auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::fputs(app::OptionsErrorText(*error).c_str(), stderr);
        return 2;
    }
    const auto& options = std::get<app::AppOptions>(parsed);
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::RunGame(options);
}
