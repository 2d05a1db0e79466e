/*
 * Keeps the balance in memory in step with the save store and the counter. Every change goes
 * through one path that limits, shows and then saves it.
 */
#include "flow/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"
#include "flow/MonitorSoft.h"

void CurrencyManager::Awake() {
    Load();
}

void CurrencyManager::Start() {
    // Loading again loses nothing, since a change made after Awake has already been saved.
    Load();
    UpdateView(softAmount);
}

void CurrencyManager::AddMoney(std::int32_t amount) {
    ChangeBy(amount);
}

void CurrencyManager::RemoveMoney(std::int32_t amount) {
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    ChangeBy(-static_cast<std::int64_t>(amount));
}

std::int32_t CurrencyManager::GetSoftAmount() const {
    return softAmount;
}

void CurrencyManager::UpdateView(std::int32_t amount) {
    if (MonitorSoft* counter = monitorSoft.get()) {
        counter->SetSoftAmount(amount);
    }
}

void CurrencyManager::Save() {
    engine().saves().SetInt(SOFT_AMOUNT_KEY, softAmount);
}

void CurrencyManager::Load() {
    softAmount = engine().saves().GetInt(SOFT_AMOUNT_KEY, 0);
}

void CurrencyManager::ChangeBy(std::int64_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The sum is made in 64 bits and then limited: 2147483640 + 100 becomes 2147483647.
    softAmount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(softAmount + amount, Limits::min(), Limits::max()));
    UpdateView(softAmount);
    Save();
}
