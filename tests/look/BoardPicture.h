#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackLayerProperties.h"
#include "board/StackPosition.h"
#include "engine/graphics/Image.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlDriverResidency.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "flow/FlowTestKit.h"

namespace look_testing {

inline const std::filesystem::path LOOK_LEVELS = std::filesystem::path(TORTE_TEST_DATA_DIR) / "look";

// A colour in CIE L*a*b* (D65 white), from an sRGB pixel.
inline glm::vec3 LabOf(const engine::Color32& pixel) {
    const auto linear = [](std::uint8_t channel) {
        const float c = static_cast<float>(channel) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const float r = linear(pixel.r);
    const float g = linear(pixel.g);
    const float b = linear(pixel.b);
    const glm::vec3 xyz{(0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f,
                        0.2126f * r + 0.7152f * g + 0.0722f * b,
                        (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f};
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(xyz.y) - 16.0f, 500.0f * (f(xyz.x) - f(xyz.y)), 200.0f * (f(xyz.y) - f(xyz.z))};
}

// CIE76: the straight distance between two L*a*b* colours.
inline float DeltaE(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The pixels of a picture, by index, where something of interest shows.
using PixelMask = std::vector<std::size_t>;

// The game booted on a level of tests/data/look and played to the in-play view, drawn offscreen at a phone's
// 1080x1920 with the renderer and the UI the window uses. Pictures are drawn on demand between frames, so
// the game steps at headless speed.
class BoardPictureTest : public flow_testing::GameTest {
  protected:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    BoardPictureTest() : context_(WIDTH, HEIGHT) {
        engine::testing::KeepLoadedLibrariesResident();
        engine.screen().SetSize(WIDTH, HEIGHT);
    }
    ~BoardPictureTest() override {
        ui_.reset();
        renderer_.reset();
    }

    // Boots on the level named, taps start and plays on until the play view has come in under the fade.
    void PlayLevel(const std::string& name) {
        MainSettings settings = flow_testing::FlowSettings();
        settings.levelNames = {name};
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
                             GameScenes::LevelFolder(LOOK_LEVELS, gameplay));
        GameScenes::Boot(engine);
        ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT)) << "the lobby never came up";
        TapStartButton();
        runner.Advance(PLAY_VIEW_WAIT);
    }

    engine::Image Draw() {
        if (!renderer_) {
            renderer_ = std::make_unique<engine::GlRenderer>(engine);
            ui_ = std::make_unique<engine::GlUiRenderer>(engine, *renderer_);
        }
        renderer_->Render();
        return renderer_->ReadFrame();
    }

    // What the last picture cost to draw.
    const engine::RenderStats& LastPictureStats() const { return renderer_->frameStats(); }

    // Pictures from now on with levels of detail, as the window draws them, or everything at its finest.
    void SetLevelOfDetail(bool on) {
        Draw();
        renderer_->SetLevelOfDetail(on);
    }

    StackPosition& Plate(std::size_t index) { return *CurrentLevel().stackPositions.at(index); }
    StackLayer& LayerOf(std::size_t plate, std::size_t order) {
        return *Plate(plate).stackLayers.at(order - 1);
    }

    // The pixels that change when only the layer is painted a probe colour: the layer's own pixels.
    PixelMask OwnPixels(StackLayer& layer) {
        const engine::Image plain = Draw();
        std::vector<std::pair<engine::MeshRenderer*, std::shared_ptr<const engine::Material>>> painted;
        for (engine::MeshRenderer* part :
             layer.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            if (IsColourPart(layer, *part)) {
                painted.emplace_back(part, part->material());
                part->SetMaterial(Probe());
            }
        }
        const engine::Image probed = Draw();
        for (const auto& [part, material] : painted) {
            part->SetMaterial(material);
        }
        return Differences(plain, probed);
    }

    // The pixels of the plate itself, found the same way.
    PixelMask OwnPixels(StackPosition& plate) {
        const engine::Image plain = Draw();
        engine::MeshRenderer* disc = nullptr;
        for (engine::MeshRenderer* part :
             plate.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            disc = part->gameObject().name() == "Plate" ? part : disc;
        }
        if (disc == nullptr) {
            ADD_FAILURE() << "the plate has no disc";
            return {};
        }
        const std::shared_ptr<const engine::Material> material = disc->material();
        disc->SetMaterial(Probe());
        const engine::Image probed = Draw();
        disc->SetMaterial(material);
        return Differences(plain, probed);
    }

    static PixelMask Differences(const engine::Image& a, const engine::Image& b) {
        PixelMask mask;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color32 p = a.At(x, y);
                const engine::Color32 q = b.At(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) {
                    mask.push_back(static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width()) +
                                   static_cast<std::size_t>(x));
                }
            }
        }
        return mask;
    }

    static engine::Color32 PixelOf(const engine::Image& image, std::size_t index) {
        return image.At(static_cast<int>(index % static_cast<std::size_t>(image.width())),
                        static_cast<int>(index / static_cast<std::size_t>(image.width())));
    }

    // The mean L*a*b* colour of the picture over the mask.
    static glm::vec3 MeanLab(const engine::Image& image, const PixelMask& mask) {
        glm::vec3 sum(0.0f);
        for (const std::size_t index : mask) {
            sum += LabOf(PixelOf(image, index));
        }
        return mask.empty() ? sum : sum / static_cast<float>(mask.size());
    }

  private:
    // The start tap, the fade over the switch to the play set and its way out again.
    static constexpr double PLAY_VIEW_WAIT = 4.5;

    // The parts that wear the layer's colour: sponge, icing and the candy decoration's glaze, stripes and
    // pool.
    static bool IsColourPart(const StackLayer& layer, const engine::MeshRenderer& part) {
        const StackLayerProperties* properties = layer.gameObject().GetComponent<StackLayerProperties>();
        return properties != nullptr && (&part == properties->stackLayerRenderer.get() ||
                                         &part == properties->stackLayerIcingRenderer.get() ||
                                         &part == properties->stackLayerIcingTopRenderer.get() ||
                                         &part == properties->stackLayerCandyGlazeRenderer.get() ||
                                         &part == properties->stackLayerCandyStripesRenderer.get() ||
                                         &part == properties->stackLayerCandyPoolRenderer.get());
    }

    static std::shared_ptr<const engine::Material> Probe() {
        static const auto probe =
            engine::Material::Create("Probe", {1.0f, 0.0f, 1.0f, 1.0f}, engine::MaterialKind::Unlit, 0.0f);
        return probe;
    }

    engine::OffscreenContext context_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::GlUiRenderer> ui_;
};

}  // namespace look_testing
