#pragma once

#include <string_view>
#include <system_error>

namespace engine {

// A file open for writing. Each step reports its own failure, so that a save can tell which one broke.
class OutputFile {
  public:
    virtual ~OutputFile() = default;

    // Writes some or all of the bytes and says how many went out. A short count without an error asks the
    // caller to write the rest.
    virtual std::error_code Write(std::string_view bytes, std::size_t& written) = 0;
    // Hands everything written so far to the operating system.
    virtual std::error_code Flush() = 0;
    // Waits until the operating system has put the file's content on the disk.
    virtual std::error_code Sync() = 0;
    // Closes the file; a late write error shows up here. Nothing may be called after it.
    virtual std::error_code Close() = 0;
};

}  // namespace engine
