/*
 * Loads a scene from a JSON file in steps, so that one call need not do the whole job. Open turns
 * a scene name into a path and hands back a preparation; each Continue then runs one step of the
 * current stage: read a slice, parse the text, or have the reader check the document. A stage that
 * succeeds leaves its result for the next and drops what it no longer needs. Build uses the
 * builder stored by the check, so it may run only once Continue has reported 1.0.
 */
#include "engine/scene/JsonSceneLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/JsonInput.h"

namespace engine {
namespace {

// How much of a file one frame of loading reads.
constexpr std::size_t READ_CHUNK_BYTES = 64 * 1024;
// Shares of the loading work: reading the file, then parsing it, then checking the document.
constexpr double READ_SHARE = 0.5;
constexpr double PARSED_FRACTION = 0.75;

// A leading dot rules out "..", a separator would lead into another folder, and a NUL would end
// the path early in the system calls, so that a file other than the one named would be opened.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

class JsonScenePreparation final : public ScenePreparation {
  public:
    JsonScenePreparation(std::filesystem::path file, JsonSceneLoader::DocumentReader reader)
        : file_(std::move(file)), reader_(std::move(reader)) {}

    SceneLoadStep Continue() override {
        switch (stage_) {
            case Stage::Reading:
                return ReadSlice();
            case Stage::Parsing:
                return Parse();
            case Stage::Checking:
                return Check();
        }
        return SceneLoadStep::Progress(1.0);
    }

    void Build(Engine& engine, SceneHandle scene) override { builder_(engine, scene); }

  private:
    SceneLoadStep ReadSlice() {
        // The first call opens the file and goes straight on to read a slice. The stream is closed
        // only when the stage moves on, so a later call does not open it again.
        if (!stream_.is_open()) {
            stream_.open(file_, std::ios::binary);
            std::error_code sizeError;
            size_ = std::filesystem::file_size(file_, sizeError);
            if (!stream_ || sizeError) {
                return SceneLoadStep::Failure(file_.string() + ": cannot be read (" + std::strerror(errno) +
                                              ")");
            }
            if (size_ > DATA_FILE_LIMITS.maxBytes) {
                return TooLarge(size_);
            }
        }
        const std::size_t before = text_.size();
        // The text grows by a full chunk and is then cut to what arrived. A file of exactly 65536
        // bytes fills the first chunk without meeting its end, reports 0.5 * 0.99 = 0.495, and
        // needs a second call that reads nothing and finds the end.
        text_.resize(before + READ_CHUNK_BYTES);
        stream_.read(text_.data() + before, static_cast<std::streamsize>(READ_CHUNK_BYTES));
        text_.resize(before + static_cast<std::size_t>(stream_.gcount()));
        if (stream_.bad()) {
            return SceneLoadStep::Failure(file_.string() + ": reading failed (" + std::strerror(errno) + ")");
        }
        // Checked again on the bytes really read, since the file may have grown past the limit
        // after its size was taken.
        if (text_.size() > DATA_FILE_LIMITS.maxBytes) {
            return TooLarge(text_.size());
        }
        if (stream_.eof()) {
            stage_ = Stage::Parsing;
            stream_.close();
            return SceneLoadStep::Progress(READ_SHARE);
        }
        const double share = size_ > 0 ? static_cast<double>(text_.size()) / static_cast<double>(size_) : 0.0;
        // The file may have grown since its size was taken: the read share is never reported full before the
        // end.
        return SceneLoadStep::Progress(READ_SHARE * std::min(share, 0.99));
    }

    SceneLoadStep TooLarge(std::uintmax_t bytes) const {
        return SceneLoadStep::Failure(file_.string() + ": " + std::to_string(bytes) + " bytes; at most " +
                                      std::to_string(DATA_FILE_LIMITS.maxBytes) + " are read");
    }

    SceneLoadStep Parse() {
        try {
            document_ = ParseJsonText(text_, DATA_FILE_LIMITS);
        } catch (const JsonInputError& error) {
            return SceneLoadStep::Failure(file_.string() + ": " + error.what());
        }
        // Clearing alone would keep the memory, so the string is also asked to give it back before
        // the reader runs.
        text_.clear();
        text_.shrink_to_fit();
        stage_ = Stage::Checking;
        return SceneLoadStep::Progress(PARSED_FRACTION);
    }

    SceneLoadStep Check() {
        // What the reader throws is not caught here and reaches the caller of Continue. The stage
        // stays at Checking, so Continue must not be called again after 1.0: the reader would be
        // given a null document.
        builder_ = reader_(file_, document_);
        document_ = nlohmann::json();
        if (!builder_) {
            return SceneLoadStep::Failure(file_.string() + ": the scene reader gave no builder");
        }
        return SceneLoadStep::Progress(1.0);
    }

    enum class Stage { Reading, Parsing, Checking };

    std::filesystem::path file_;
    JsonSceneLoader::DocumentReader reader_;
    Stage stage_ = Stage::Reading;
    std::ifstream stream_;
    std::uintmax_t size_ = 0;
    std::string text_;
    nlohmann::json document_;
    SceneBuilder builder_;
};

}  // namespace

JsonSceneLoader::JsonSceneLoader(std::filesystem::path folder, DocumentReader reader)
    : folder_(std::move(folder)), reader_(std::move(reader)) {
    if (!reader_) {
        throw std::invalid_argument("A JSON scene loader needs a document reader");
    }
}

std::unique_ptr<ScenePreparation> JsonSceneLoader::Open(std::string_view name) {
    if (!IsPlainFileName(name)) {
        return nullptr;
    }
    std::filesystem::path file = folder_ / (std::string(name) + ".json");
    // With an error code, a path that cannot be examined counts as no such scene instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    // The preparation gets its own copy of the reader and so does not depend on the loader staying
    // alive.
    return std::make_unique<JsonScenePreparation>(std::move(file), reader_);
}

}  // namespace engine
