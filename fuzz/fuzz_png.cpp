// A PNG picture through the engine's decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/graphics/PngDecoder.h"

// Decodes the input and aborts unless the result holds either a picture or an error text, never
// both or neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ImageLoadResult result = engine::PngDecoder::Decode(std::span(data, size), "picture");
    if (result.ok() == !result.error.empty()) {
        std::abort();
    }
    return 0;
}
