/*
 * Locates a font file by name in an ordered list of folders and can load the one used for the
 * interface. LoadUiFont asks FindUiFont, which builds the list and hands it to Find, and that
 * searches folder by folder until the first match. A failed search comes back as an error text
 * naming the folders tried.
 */
#include "engine/text/FontFinder.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/text/Font.h"

namespace engine {
namespace {

const std::filesystem::path DEBIAN_UI_FONT_FOLDER = "/usr/share/fonts/truetype/quicksand";

// An environment variable that holds an absolute path, as the XDG rules require; others count as unset.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

// Keeps the variable's order, which is its order of preference. Empty and relative entries are
// dropped, so "/a::b:/c" gives /a and /c.
std::vector<std::filesystem::path> DataFolders() {
    std::vector<std::filesystem::path> folders;
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::string remaining = list != nullptr && *list != '\0' ? list : "/usr/local/share:/usr/share";
    while (!remaining.empty()) {
        const std::size_t colon = remaining.find(':');
        // Without a colon, find gives npos and substr takes the whole rest, which is the last
        // entry.
        const std::filesystem::path folder(remaining.substr(0, colon));
        if (folder.is_absolute()) {
            folders.push_back(folder);
        }
        remaining = colon == std::string::npos ? std::string() : remaining.substr(colon + 1);
    }
    return folders;
}

// The error_code overload makes a missing or unreachable path count as no file instead of
// throwing. Symbolic links to files are followed.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Tries the folder itself before walking its whole tree. A folder that does not exist sets the
// error at once, so the loop is skipped and the result is empty; an error during the walk ends it
// the same way. Directory order is unspecified, so among several matches in subfolders any may be
// returned.
std::filesystem::path SearchFolder(const std::filesystem::path& folder, std::string_view fileName) {
    if (IsFile(folder / fileName)) {
        return folder / fileName;
    }
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && entries != end;
         entries.increment(error)) {
        if (entries->path().filename() == fileName && IsFile(entries->path())) {
            return entries->path();
        }
    }
    return {};
}

}  // namespace

std::string FontFinder::UiFontFileName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Regular:
            return "Quicksand-Regular.ttf";
        case FontWeight::Medium:
            return "Quicksand-Medium.ttf";
        case FontWeight::Bold:
            return "Quicksand-Bold.ttf";
    }
    // A weight that matches no case gets the regular file.
    return "Quicksand-Regular.ttf";
}

// The user's own folders come before the shared ones, so a user's copy of a font wins over the
// system's.
std::vector<std::filesystem::path> FontFinder::SystemFontFolders() {
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    std::filesystem::path userData = AbsoluteFromEnvironment("XDG_DATA_HOME");
    // The XDG default: with HOME as /home/u the fonts folder becomes /home/u/.local/share/fonts.
    if (userData.empty() && !home.empty()) {
        userData = home / ".local" / "share";
    }
    if (!userData.empty()) {
        folders.push_back(userData / "fonts");
    }
    if (!home.empty()) {
        folders.push_back(home / ".fonts");
    }
    for (const std::filesystem::path& data : DataFolders()) {
        const std::filesystem::path fonts = data / "fonts";
        // Skips a folder already listed, so that the same tree is not walked twice.
        if (std::find(folders.begin(), folders.end(), fonts) == folders.end()) {
            folders.push_back(fonts);
        }
    }
    return folders;
}

// Earlier folders take precedence. The folder names are gathered only for the message, and an
// empty list reads "any folder".
FontFileResult FontFinder::Find(std::string_view fileName, std::span<const std::filesystem::path> folders) {
    std::string searched;
    for (const std::filesystem::path& folder : folders) {
        if (std::filesystem::path found = SearchFolder(folder, fileName); !found.empty()) {
            return {std::move(found), {}};
        }
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    return {{}, std::string(fileName) + " was not found in " + (searched.empty() ? "any folder" : searched)};
}

FontFileResult FontFinder::FindUiFont(FontWeight weight, const std::filesystem::path& dataFolder) {
    // This folder goes first, so an installed package is found directly, without walking the
    // larger font trees.
    std::vector<std::filesystem::path> folders{DEBIAN_UI_FONT_FOLDER};
    for (std::filesystem::path& folder : SystemFontFolders()) {
        folders.push_back(std::move(folder));
    }
    // An empty path joined with "fonts" would be relative and search the working directory.
    if (!dataFolder.empty()) {
        folders.push_back(dataFolder / "fonts");
    }
    FontFileResult result = Find(UiFontFileName(weight), folders);
    if (!result.ok()) {
        result.error +=
            "; install the fonts-quicksand package or copy the file into the data folder's fonts folder";
    }
    return result;
}

// The error is either the failed search's or, once a file is found, the one Font::LoadFile
// reports.
FontLoadResult FontFinder::LoadUiFont(FontWeight weight, const std::filesystem::path& dataFolder) {
    const FontFileResult found = FindUiFont(weight, dataFolder);
    if (!found.ok()) {
        return {nullptr, found.error};
    }
    return Font::LoadFile(found.file);
}

}  // namespace engine
