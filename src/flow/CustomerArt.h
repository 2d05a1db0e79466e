#pragma once

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// The lobby's customers, made in code: round, soft animals with big heads, each with a face that can beam
// (CustomerFaceAnimations) and an animator with CustomerArtClips' moves.
class CustomerArt final {
  public:
    enum class Customer {
        // Soft pink and round, with long ears and a blue bow.
        Bunny,
        // Tall and brown, with round ears and a raspberry scarf.
        Bear,
        // Small and ginger, with pointed ears, whiskers and a chef's hat.
        Cat,
    };
    static constexpr std::array<Customer, 3> ALL{Customer::Bunny, Customer::Bear, Customer::Cat};

    CustomerArt() = delete;

    // The character object's name, which tools read as the customer's: "Customer_Bunny".
    static const char* ObjectName(Customer customer);

    // The customer standing on `parent`'s origin, facing its forward axis (-Z).
    static engine::GameObject& Build(engine::Engine& engine, engine::GameObject& parent, Customer customer);
};
