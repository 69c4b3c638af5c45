#pragma once
// A fresh program context for each test, with fake desktop services and settings.

#include <string>

#include "fake_services.h"
#include "shell/context.h"

struct TestContext {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx{services, storage};

    // Puts a map into the level record as the editor would leave it.
    void SetMap(int width, int height, std::string map) {
        ctx.Level.Width = static_cast<std::int16_t>(width);
        ctx.Level.Height = static_cast<std::int16_t>(height);
        ctx.Level.Map = std::move(map);
    }
};

// Joins lines with CR LF, each line ending with it, as level texts are written.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}
