/*
 * Turns the settings document into a checked MainSettings value or a single error naming the file
 * and the field. Small readers validate one section each and throw a field error carrying the path
 * they were given; Parse calls them in turn and puts the file name in front. Read adds the check
 * that needs the disk, that the listed levels have files. Checking stops at the first problem, so
 * a caller gets complete settings or an exception, not a half-filled result.
 */
#include "flow/MainSettingsFile.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/JsonInput.h"
#include "engine/device/WebBrowser.h"
#include "flow/AdsSettingsFile.h"
#include "flow/SettingsFields.h"

namespace {

using nlohmann::json;

using SettingsError = SettingsFieldError;

using SettingsFields::Child;
using SettingsFields::RequireObject;

std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The type is checked before the conversion. The upper limit is inclusive: with a limit of 10, the
// value 10 passes and 10.5 is refused with "must be at most 10 seconds, not 10.5". Zero passes
// only where the caller allows it.
double RequireSeconds(const json& value, const std::string& path, bool zeroAllowed, double most) {
    if (!value.is_number()) {
        throw SettingsError(path, "must be a number of seconds");
    }
    const double seconds = value.get<double>();
    if (seconds < 0.0 || (!zeroAllowed && seconds == 0.0)) {
        throw SettingsError(path, zeroAllowed ? "must be 0 seconds or more" : "must be more than 0 seconds");
    }
    if (seconds > most) {
        throw SettingsError(path, "must be at most " + SecondsText(most) + " seconds, not " + value.dump());
    }
    return seconds;
}

// The name becomes part of a file path, so separators must not get through: "Level_01" passes,
// "../x" does not. Explicit character ranges keep the answer independent of the locale. The
// emptiness test has to come before front(), which is undefined on an empty string.
bool IsLevelName(const std::string& name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    };
    return !name.empty() && name.size() <= MainSettingsFile::MAX_LEVEL_NAME_LENGTH && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), allowed);
}

std::vector<std::string> ReadLevelNames(const json& value, const std::string& path) {
    if (!value.is_array() || value.empty()) {
        throw SettingsError(path, "must be a list of at least one level scene name");
    }
    // Tested before the loop, so an oversized list is refused without looking at its entries.
    if (value.size() > MainSettingsFile::MAX_LEVEL_NAMES) {
        throw SettingsError(path, std::to_string(value.size()) + " names; at most " +
                                      std::to_string(MainSettingsFile::MAX_LEVEL_NAMES) + " are allowed");
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string entryPath = path + "[" + std::to_string(i) + "]";
        // The string test comes first because get<std::string>() throws the JSON library's own
        // exception on another type, and Parse would not turn that into a message with file and
        // field.
        if (!value[i].is_string() || !IsLevelName(value[i].get<std::string>())) {
            throw SettingsError(entryPath,
                                "must be a level scene name (the name of a file in data/levels: up to " +
                                    std::to_string(MainSettingsFile::MAX_LEVEL_NAME_LENGTH) +
                                    " letters, digits, '_', '-' or '.', not starting with '.')");
        }
        const std::string name = value[i].get<std::string>();
        // insert reports false in second when the name is already there. For A, B, A the third
        // entry fails as levelNames[2]. The comparison is exact, so names differing in case count
        // as different. The set only detects repeats; the vector keeps the play order.
        if (!seen.insert(name).second) {
            throw SettingsError(entryPath, "'" + name + "' is listed twice");
        }
        names.push_back(name);
    }
    return names;
}

CoinFlightSettings ReadCoinFlight(const json& value, const std::string& path) {
    RequireObject(value, path, {"coinImages", "flyDuration"});
    CoinFlightSettings flight;
    const json& images = value.at("coinImages");
    const std::string imagesPath = Child(path, "coinImages");
    // The range is tested on the wide type before narrowing to int; otherwise 4294967301 could
    // wrap round to 5 and pass. A value written as 5.0 is a floating-point number in JSON and is
    // refused. Zero images are accepted, whereas a zero duration is not.
    if (!images.is_number_integer() || images.get<long long>() < 0 ||
        images.get<long long>() > MainSettingsFile::MAX_COIN_IMAGES) {
        throw SettingsError(imagesPath, "must be a whole number from 0 to " +
                                            std::to_string(MainSettingsFile::MAX_COIN_IMAGES));
    }
    flight.coinImages = images.get<int>();
    flight.flyDuration = RequireSeconds(value.at("flyDuration"), Child(path, "flyDuration"), false,
                                        MainSettingsFile::MAX_FLY_DURATION);
    return flight;
}

// Once the section is present its price is required. A price of 0 is accepted, and the upper limit
// of 1,000,000,000 fits in 32 bits. waitForSearch keeps its default, since the file cannot set it.
HintSettings ReadHint(const json& value, const std::string& path) {
    RequireObject(value, path, {"price"});
    const json& price = value.at("price");
    if (!price.is_number_integer() || price.get<long long>() < 0 ||
        price.get<long long>() > MainSettingsFile::MAX_HINT_PRICE) {
        throw SettingsError(Child(path, "price"), "must be a whole number of coins from 0 to " +
                                                      std::to_string(MainSettingsFile::MAX_HINT_PRICE));
    }
    HintSettings hint;
    hint.price = price.get<std::int32_t>();
    return hint;
}

// The text goes to the system's opener, which would as readily start a program or open a local file: only
// web addresses are taken.
std::string ReadWebAddress(const json& value, const std::string& path) {
    if (!value.is_string() || !engine::WebBrowser::IsWebAddress(value.get<std::string>())) {
        throw SettingsError(path, "must be a web address starting with https:// or http://, without spaces");
    }
    return value.get<std::string>();
}

// Both addresses are required, so the defaults in WebLinks do not survive a successful parse.
WebLinks ReadLinks(const json& value, const std::string& path) {
    RequireObject(value, path, {"privacyPolicy", "termsOfService"});
    return {.privacyPolicy = ReadWebAddress(value.at("privacyPolicy"), Child(path, "privacyPolicy")),
            .termsOfService = ReadWebAddress(value.at("termsOfService"), Child(path, "termsOfService"))};
}

}  // namespace

MainSettings MainSettingsFile::Parse(const json& document, const std::filesystem::path& file) {
    try {
        // Runs before the fields are read, so the at() calls below can count on the required keys.
        // The second list names the sections that may be left out.
        RequireObject(document, "", {"levelNames", "waits", "tutorialStatus", "coinFlight", "links"},
                      {"ads", "hint"});
        MainSettings settings;
        settings.levelNames = ReadLevelNames(document.at("levelNames"), "levelNames");
        const json& waits = RequireObject(document.at("waits"), "waits", {"firstScene"});
        settings.firstSceneWait =
            RequireSeconds(waits.at("firstScene"), "waits.firstScene", true, MAX_FIRST_SCENE_WAIT);
        if (!document.at("tutorialStatus").is_boolean()) {
            throw SettingsError("tutorialStatus", "must be true or false");
        }
        settings.tutorialStatus = document.at("tutorialStatus").get<bool>();
        settings.coinFlight = ReadCoinFlight(document.at("coinFlight"), "coinFlight");
        settings.links = ReadLinks(document.at("links"), "links");
        // A missing optional section leaves the defaults of MainSettings untouched.
        if (document.contains("ads")) {
            settings.ads = AdsSettingsFile::Parse(document.at("ads"), "ads");
        }
        if (document.contains("hint")) {
            settings.hint = ReadHint(document.at("hint"), "hint");
        }
        return settings;
    } catch (const SettingsError& error) {
        // Only field errors are caught and given the file name; an exception of another type
        // passes through unchanged.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

MainSettings MainSettingsFile::Read(const std::filesystem::path& file,
                                    const std::filesystem::path& levelsFolder) {
    // Parsing comes first, so the names joined to the folder below have already passed the
    // character check.
    MainSettings settings = Parse(engine::ReadJsonFile(file, engine::DATA_FILE_LIMITS), file);
    for (std::size_t i = 0; i < settings.levelNames.size(); ++i) {
        const std::filesystem::path level = levelsFolder / (settings.levelNames[i] + ".json");
        std::error_code error;
        // The error_code overload returns false instead of throwing when the path cannot be
        // examined, so that case ends in the same message as a missing file. The contents of the
        // level file are not read here.
        if (!std::filesystem::is_regular_file(level, error)) {
            throw std::runtime_error(file.string() + ": levelNames[" + std::to_string(i) + "]: '" +
                                     settings.levelNames[i] + "' names no level file (there is no " +
                                     level.string() + ")");
        }
    }
    return settings;
}
