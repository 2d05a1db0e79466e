#pragma once

#include <stdexcept>
#include <string>

// What is wrong with one field of a level file. The path names the field from the document's top, e.g.
// "stackPositions[2].stackLayers[0].lockType".
class LevelFileError : public std::runtime_error {
  public:
    LevelFileError(std::string path, const std::string& problem)
        : std::runtime_error(path + ": " + problem), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
