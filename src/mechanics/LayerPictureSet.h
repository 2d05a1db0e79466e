#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/StackLayerSettingsSO.h"
#include "engine/graphics/SpriteTypes.h"

class LayerPictures;
struct LayerIconsLoad;

// The order cards' pictures of the 13 layer colours, plain and candy, and how they stack on a card: the
// cake icons rendered by `torte icons` when a complete set of them is there, else the pictures painted in
// code.
struct LayerPictureSet {
    // By colour value, ColorType order.
    std::vector<engine::Sprite> plain;
    std::vector<engine::Sprite> candy;
    // Width over height of every picture.
    float aspect = 1.0f;
    // How far up the next layer's picture stands, as a share of a picture's height.
    float step = 1.0f;

    static LayerPictureSet Painted(LayerPictures& pictures);

    // The icons `torte icons` writes into `folder` for these looks (LayerIconView::FileName), each cut to
    // the band of the picture where its layer shows. All must be there, square and readable, or none is
    // used: a card never mixes rendered and painted layers.
    static LayerIconsLoad LoadIcons(const std::filesystem::path& folder, const StackLayerSettingsSet& looks);
};

struct LayerIconsLoad {
    // Empty when the folder holds no complete set.
    std::optional<LayerPictureSet> pictures;
    // What was wrong with a set that is there in part or damaged; empty when all is well or there is no set
    // at all.
    std::string problem;
};
