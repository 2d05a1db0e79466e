#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/ObjectTemplate.h"

// The finished-cake object that plates make when they hand a cake over: a glaze disc and a dripping glaze
// ring, a crown of cream dollops, and a gift box with ribbons and a bow that pops up round the cake, holds a
// moment and hops away. Meshes and materials are made once and shared by every copy.
class CakeCompleteArt : public std::enable_shared_from_this<CakeCompleteArt> {
  public:
    static constexpr int CREAM_DOLLOPS = 6;
    static constexpr float BOX_WIDTH = 2.3f;
    // One pass of "Cake_Complete" at speed 1: pop up, hold, hop away.
    static constexpr double BOX_CLIP_SECONDS = 1.5;
    static constexpr double CREAM_CLIP_SECONDS = 0.3;

    CakeCompleteArt();

    // A new finished-cake object at the origin, as the template makes it.
    engine::GameObject& Create(engine::Engine& engine) const;
    // Makes objects like Create; the art lives as long as the template.
    engine::ObjectTemplate Template() const;

  private:
    using Materials = std::vector<std::shared_ptr<const engine::Material>>;

    void CreateIcing(engine::Engine& engine, engine::GameObject& root) const;
    void CreateCream(engine::Engine& engine, engine::GameObject& root) const;
    void CreateBox(engine::Engine& engine, engine::GameObject& root) const;

    std::shared_ptr<const engine::Mesh> icingTop_;
    std::shared_ptr<const engine::Mesh> icingBottom_;
    std::shared_ptr<const engine::Mesh> dollop_;
    std::shared_ptr<const engine::Mesh> swirl_;
    std::shared_ptr<const engine::Mesh> boxBody_;
    std::shared_ptr<const engine::Mesh> ribbon_;
    std::shared_ptr<const engine::Mesh> lid_;
    std::shared_ptr<const engine::Mesh> bow_;
    std::shared_ptr<const engine::Material> cream_;
    std::shared_ptr<const engine::Material> lidCard_;
    Materials cakeMaterials_;
    Materials boxMainMaterials_;
    Materials boxSecondaryMaterials_;
};
