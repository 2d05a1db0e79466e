/*
 * Builds the order cards' picture set from one of two sources. Painted asks LayerPictures for a
 * plain and a candy sprite of each colour, while LoadIcons reads a PNG per look and kind and cuts
 * each to the band LayerIconView gives. Either way the sprites come with the aspect and step that
 * belong to their source, so a card can lay out both kinds alike.
 */
#include "mechanics/LayerPictureSet.h"

#include <system_error>

#include "engine/graphics/PngDecoder.h"
#include "mechanics/LayerIconView.h"
#include "mechanics/LayerPictures.h"

namespace {

// The layer's band of a square icon.
std::optional<engine::Sprite> IconSprite(const std::filesystem::path& file, const LayerIconView& view,
                                         std::string& problem) {
    const engine::ImageLoadResult loaded = engine::PngDecoder::LoadFile(file);
    if (!loaded.ok()) {
        problem = loaded.error;
        return std::nullopt;
    }
    // The set's aspect is worked out from the band's shares alone, which equals the ratio in
    // pixels only when the icon is square.
    if (loaded.image->width() != loaded.image->height()) {
        problem = file.string() + ": the icon is " + std::to_string(loaded.image->width()) + " x " +
                  std::to_string(loaded.image->height()) + ", not square";
        return std::nullopt;
    }
    engine::Sprite sprite = engine::Sprite::Whole(loaded.image);
    sprite.uv = view.band;
    // The size shrinks with the uv cut, so the band isn't stretched: a band 0.5 high of a 512
    // pixel icon gives a sprite 256 high.
    sprite.size = {sprite.size.x * view.band.width, sprite.size.y * view.band.height};
    return sprite;
}

}  // namespace

LayerPictureSet LayerPictureSet::Painted(LayerPictures& pictures) {
    LayerPictureSet set;
    for (int color = 0; color < COLOR_TYPE_COUNT; ++color) {
        set.plain.push_back(pictures.Plain(static_cast<ColorType>(color)));
        set.candy.push_back(pictures.Candy(static_cast<ColorType>(color)));
    }
    set.aspect = LayerPictures::ASPECT;
    set.step = LayerPictures::StackStep();
    return set;
}

LayerIconsLoad LayerPictureSet::LoadIcons(const std::filesystem::path& folder,
                                          const StackLayerSettingsSet& looks) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return {};
    }
    const LayerIconView view = LayerIconView::OfBoardLayers();
    LayerPictureSet set;
    set.aspect = view.band.width / view.band.height;
    set.step = view.step;
    std::vector<std::string> missing;
    std::string problem;
    // The sprites are pushed in the order of the looks, so the looks must come in ColorType order
    // for the lists to be indexed by colour.
    for (const auto& look : looks) {
        for (const bool candy : {false, true}) {
            const std::filesystem::path file = folder / LayerIconView::FileName(*look, candy);
            if (!std::filesystem::exists(file, error)) {
                missing.push_back(file.filename().string());
                continue;
            }
            std::optional<engine::Sprite> sprite = IconSprite(file, view, problem);
            if (!sprite) {
                return {std::nullopt, problem};
            }
            (candy ? set.candy : set.plain).push_back(std::move(*sprite));
        }
    }
    // Two files belong to each look, so 13 looks with 26 missing files mean that no set was
    // rendered, which is no problem to report.
    if (missing.size() == 2 * looks.size()) {
        return {};
    }
    if (!missing.empty()) {
        return {std::nullopt, folder.string() + ": " + std::to_string(missing.size()) +
                                  " icons are missing, the first " + missing.front()};
    }
    return {std::move(set), {}};
}
