#pragma once

#include <memory>
#include <string>
#include <utility>

#include "board/DigitGlyphs.h"
#include "board/GameplaySettingsSO.h"
#include "board/StackLayerSettingsSO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshLod.h"
#include "engine/scene/ObjectTemplate.h"
#include "mechanics/CakeCompleteArt.h"
#include "mechanics/KeyArt.h"
#include "mechanics/SpecialLayerArt.h"

class StackLayer;
class StackLayerProperties;
class StackPosition;

// Makes the objects of a board: plates and cake layers with their colliders (switched off, as levels store
// them) and their looks. Meshes and materials are made once and shared by every object it makes.
class BoardObjectFactory : public std::enable_shared_from_this<BoardObjectFactory> {
  public:
    // Layer measures: a layer fills one layer height; the plate's top is the ground the stack stands on.
    static constexpr float LAYER_RADIUS = 1.0f;
    static constexpr float PLATE_RADIUS = 1.3f;
    static constexpr float PLATE_THICKNESS = 0.1f;
    // The rounded edges of a layer's sponge: its flat bottom, the narrowest part of the sponge, is
    // LAYER_RADIUS - LAYER_BODY_BEVEL across.
    static constexpr float LAYER_BODY_BEVEL = 0.06f;
    // The icing stands this far out from the body.
    static constexpr float ICING_OVERHANG = 0.02f;
    // The icing top, the middle of the icing that a layer resting on it hides: inside that layer's flat
    // bottom (0.94 at the corners of its sides, 0.922 between them at its coarsest level of detail, 16
    // sides), with room for the sway of an over-full stack, which shifts neighbouring layers at most 0.0125
    // apart.
    static constexpr float ICING_TOP_RADIUS = 0.9f;

    BoardObjectFactory(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                       StackLayerSettingsSet layerSettings);

    // A plate at the parent's origin: StackPosition with its collider, the plate disc, its wobble, the
    // finished-cake object it makes, the ring that marks it as a place to drop the lifted layers and the
    // mark of a cake waiting for its order.
    StackPosition& CreateStackPosition(engine::Engine& engine, engine::GameObject* parent,
                                       std::string name) const;
    // A plain black layer at the parent's origin: StackLayer with its collider, appearance, body, icing and
    // icing top with the LayerOcclusion that hides them where they cannot be seen, the hidden candy
    // decoration (glaze, stripes and a pool in the colour's materials, sprinkles), the colour's symbol round
    // the side (shown while the player asks for symbols), the lift glow, can't-move sign and key, and its
    // merge and upgrade animations and particles. Set its colour before use.
    StackLayer& CreateStackLayer(engine::Engine& engine, engine::GameObject* parent, std::string name) const;
    // Gives a layer whose kind and key are set the lock, bee and counter objects they need; run it before
    // the layer's refresh.
    void DressSpecialLayer(engine::Engine& engine, StackLayer& layer) const;
    // Makes root layers like CreateStackLayer; the factory lives as long as the template.
    engine::ObjectTemplate StackLayerTemplate() const;

    const std::shared_ptr<const GameplaySettingsSO>& gameplaySettings() const { return gameplaySettings_; }
    const StackLayerSettingsSet& layerSettings() const { return layerSettings_; }

  private:
    struct Look {
        Look() = default;
        Look(std::shared_ptr<const engine::Mesh> shape, std::shared_ptr<const engine::Material> look,
             std::shared_ptr<const engine::MeshLod> shapeLevels = nullptr)
            : mesh(std::move(shape)), material(std::move(look)), levels(std::move(shapeLevels)) {}

        std::shared_ptr<const engine::Mesh> mesh;
        std::shared_ptr<const engine::Material> material;
        // The mesh's levels of detail, the finest being `mesh`, for parts that have them.
        std::shared_ptr<const engine::MeshLod> levels;

        static Look Of(std::shared_ptr<const engine::MeshLod> levels,
                       std::shared_ptr<const engine::Material> material);
    };

    // A part drawn at the level `detail` picks when the look has levels of detail.
    engine::MeshRenderer& AddPart(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                  const Look& look, engine::LodGroup* detail = nullptr) const;
    // The hidden waiting mark over the plate, for the level to tie to itself.
    void AddWaitingMark(engine::Engine& engine, StackPosition& plate) const;
    void AddLayerDecorations(engine::Engine& engine, engine::GameObject& object, StackLayer& layer,
                             StackLayerProperties& properties, engine::LodGroup& detail) const;

    std::shared_ptr<const GameplaySettingsSO> gameplaySettings_;
    StackLayerSettingsSet layerSettings_;
    Look plate_;
    Look layerBody_;
    Look layerIcing_;
    Look layerIcingTop_;
    Look candyGlaze_;
    Look candyPool_;
    Look candyStripes_;
    Look candySprinkles_;
    Look outline_;
    Look dropTarget_;
    Look waitingBadge_;
    Look waitingClock_;
    std::shared_ptr<const DigitGlyphs> orderDigits_;
    Look cantMoveOutline_;
    Look cantMoveSign_;
    KeyArt keys_;
    std::shared_ptr<const SpecialLayerArt> specialLayers_;
    std::shared_ptr<const CakeCompleteArt> cakeComplete_;
};
