#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/FontTypes.h"

namespace engine {

// Finds font files on the machine without asking any other program. The UI typeface is looked for in the
// folder Debian's package installs it to, then in the system's and the user's font folders (the XDG data
// folders and ~/.fonts, searched through), and last in the game's own data/fonts folder.
class FontFinder final {
  public:
    FontFinder() = delete;

    // The file name of one weight of the UI typeface, e.g. "Quicksand-Bold.ttf".
    static std::string UiFontFileName(FontWeight weight);
    // The UI typeface's file for a weight; `dataFolder` is the game's data folder (may be empty).
    static FontFileResult FindUiFont(FontWeight weight, const std::filesystem::path& dataFolder);
    // Finds the UI typeface's file and loads it; the error says what was not found or could not be read.
    static FontLoadResult LoadUiFont(FontWeight weight, const std::filesystem::path& dataFolder);
    // The first file of this name in the folders, in order, each searched with its sub-folders. The error
    // names the file and every folder that was looked in.
    static FontFileResult Find(std::string_view fileName, std::span<const std::filesystem::path> folders);
    // Where fonts are installed for everyone and for this user, in the order a search goes through them.
    static std::vector<std::filesystem::path> SystemFontFolders();
};

}  // namespace engine
