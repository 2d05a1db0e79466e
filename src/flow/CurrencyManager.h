#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/Singleton.h"

class MonitorSoft;

// Owns the coin balance: keeps it in the save store under "soft_amount" and shows it on the coin counter.
// Every change is saved at once, so a coin credited is never lost to a scene change.
class CurrencyManager final : public Kestrel::Pattern::Singleton<CurrencyManager> {
  public:
    static constexpr const char* SOFT_AMOUNT_KEY = "soft_amount";

    std::int32_t softAmount = 0;
    // The coin counter.
    engine::Ref<MonitorSoft> monitorSoft;
    // A second balance the game does not use yet.
    std::int32_t hardAmount = 0;

    // The balance stops at the limits of its 32 bits instead of wrapping round.
    void AddMoney(std::int32_t amount);
    // May take the balance below zero.
    void RemoveMoney(std::int32_t amount);
    std::int32_t GetSoftAmount() const;
    // Shows an amount on the counter without touching the balance.
    void UpdateView(std::int32_t amount);
    void Save();
    void Load();

  private:
    // Loads as soon as the manager exists, so that a coin credited before its first frame adds to the stored
    // balance instead of replacing it.
    void Awake() override;
    void Start() override;
    void ChangeBy(std::int64_t amount);
};
