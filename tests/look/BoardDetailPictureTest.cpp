/*
 * Draws the same board with its levels of detail and at full detail, and checks that the first
 * uses fewer triangles yet looks nearly the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/ImageComparison.h"
#include "look/BoardPicture.h"

namespace look_testing {
namespace {

// At most as far from the full-detail picture as this: no difference a player could see.
constexpr double MIN_PSNR = 45.0;

class BoardDetailPictureTest : public BoardPictureTest {};

TEST_F(BoardDetailPictureTest, ATenPlateBoardDrawnWithItsLevelsOfDetailLooksAsAtFullDetail) {
    PlayLevel("LookTenPlates");
    const engine::Image detailed = Draw();
    // Must be read before SetLevelOfDetail, which draws a picture itself and so replaces these
    // figures.
    const long long detailedTriangles = LastPictureStats().meshTriangles;
    SetLevelOfDetail(false);
    const engine::Image full = Draw();
    const long long fullTriangles = LastPictureStats().meshTriangles;

    const double psnr = engine::PeakSignalToNoise(full, detailed);
    RecordProperty("triangles_full", std::to_string(fullTriangles));
    RecordProperty("triangles_detailed", std::to_string(detailedTriangles));
    RecordProperty("psnr", std::to_string(psnr));
    // Without this check the comparison would pass trivially if both pictures used the finest
    // meshes.
    EXPECT_LT(detailedTriangles, fullTriangles) << "the board drew no coarser level";
    EXPECT_GE(psnr, MIN_PSNR);
}

}  // namespace
}  // namespace look_testing
