#pragma once

#include "engine/data/Asset.h"

namespace Velmora {

/// A range of rolls, or of amounts to draw from. Both ends are included.
struct ResultConstraint {
    VELMORA_FIELDS(_minValue, _maxValue)

    /// The bonus widens only the upper end.
    bool InRange(int value, int bonusPercentage) const {
        const auto roll = static_cast<float>(value);
        return _minValue <= roll && roll <= _maxValue + static_cast<float>(bonusPercentage);
    }

    float _minValue = 0;
    float _maxValue = 0;
};

/// A number shared by everything that refers to this asset.
class StatVariable final : public Asset {
public:
    void SetValue(float value) { Value = value; }
    void SetValue(const StatVariable& value) { Value = value.Value; }
    void ApplyChange(float amount) { Value += amount; }
    void ApplyChange(const StatVariable& amount) { Value += amount.Value; }

    VELMORA_FIELDS(Value)

    float Value = 0;
};

/// Either a constant or a shared number.
struct StatReference {
    StatReference() = default;
    explicit StatReference(float value) : ConstantValue(value) {}

    float Value() const {
        if (!UseConstant && !Variable) throw Error("a StatReference that is not a constant needs its Variable");
        return UseConstant ? ConstantValue : Variable->Value;
    }
    operator float() const { return Value(); }

    VELMORA_FIELDS(UseConstant, ConstantValue, Variable)

    bool UseConstant = true;
    float ConstantValue = 0;
    StatVariable* Variable = nullptr;
};

}  // namespace Velmora
