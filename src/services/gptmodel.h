#pragma once

#include <QString>
#include <optional>

// The chat model. Its raw value is both the stored setting "model" and the model name sent.
enum class GPTModel { gpt3_5Turbo, gpt4 };

namespace gptmodels {
QString rawValue(GPTModel model);
std::optional<GPTModel> fromRawValue(const QString &rawValue);
} // namespace gptmodels
