#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/store/StoreSection.h"

namespace engine {

// Values by key, each key holding one of the given types at a time, written to and read from a store's JSON
// document: {"version": 1, "<section of each type>": {key: value, ...}, ...}.
template <typename... Types>
class KeyedValues {
  public:
    static constexpr int VERSION = 1;

    // The value under the key when it holds a T, else the fallback.
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            return fallback;
        }
        const T* value = std::get_if<T>(&found->second);
        return value != nullptr ? *value : std::move(fallback);
    }

    // Puts the value under the key, replacing whatever the key held; false when it held this value already.
    template <typename T>
    bool Set(std::string_view key, T value) {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            values_.emplace(std::string(key), Value(std::in_place_type<T>, std::move(value)));
            return true;
        }
        const T* current = std::get_if<T>(&found->second);
        if (current != nullptr && *current == value) {
            return false;
        }
        found->second.template emplace<T>(std::move(value));
        return true;
    }

    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

    // False when there was no such key.
    bool Erase(std::string_view key) {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            return false;
        }
        values_.erase(found);
        return true;
    }

    // False when there was nothing to clear.
    bool Clear() {
        if (values_.empty()) {
            return false;
        }
        values_.clear();
        return true;
    }

    nlohmann::json ToJson() const {
        nlohmann::json document = {{"version", VERSION}};
        ((document[StoreSection<Types>::NAME] = nlohmann::json::object()), ...);
        for (const auto& entry : values_) {
            std::visit([&](const auto& held) { document[SectionOf(held)][entry.first] = held; },
                       entry.second);
        }
        return document;
    }

    // Takes every value of the document, or none of them: gives back the first thing wrong with it, or ""
    // when the document was taken.
    std::string Read(const nlohmann::json& document) {
        if (!document.is_object()) {
            return "expected an object at the top, found " + DescribeStoreValue(document);
        }
        const auto version = document.find("version");
        if (version == document.end() || *version != VERSION) {
            return "expected \"version\": " + std::to_string(VERSION);
        }
        for (const auto& member : document.items()) {
            if (member.key() != "version" && ((member.key() != StoreSection<Types>::NAME) && ...)) {
                return "unexpected member \"" + member.key() + "\"";
            }
        }
        Map loaded;
        std::string problem;
        if ((... || !(problem = ReadSection<Types>(document, loaded)).empty())) {
            return problem;
        }
        values_ = std::move(loaded);
        return {};
    }

  private:
    using Value = std::variant<Types...>;
    using Map = std::map<std::string, Value, std::less<>>;

    template <typename T>
    static const char* SectionOf(const T&) {
        return StoreSection<T>::NAME;
    }

    template <typename T>
    static std::string ReadSection(const nlohmann::json& document, Map& loaded) {
        const auto section = document.find(StoreSection<T>::NAME);
        if (section == document.end()) {
            return {};
        }
        const std::string name = StoreSection<T>::NAME;
        if (!section->is_object()) {
            return name + ": expected an object, found " + DescribeStoreValue(*section);
        }
        for (const auto& [key, stored] : section->items()) {
            std::optional<T> value = StoreSection<T>::Read(stored);
            if (!value) {
                return name + "." + key + ": expected " + StoreSection<T>::KIND + ", found " +
                       DescribeStoreValue(stored);
            }
            if (!loaded.emplace(key, Value(std::in_place_type<T>, std::move(*value))).second) {
                return name + "." + key + ": the key is in another section too";
            }
        }
        return {};
    }

    Map values_;
};

}  // namespace engine
