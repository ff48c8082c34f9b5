/*
 * Maps GPTModel to and from the names that are stored and sent. Parsing is exact and
 * case-sensitive, so "GPT-4" gives nullopt.
 */
#include "services/gptmodel.h"

namespace gptmodels {

QString rawValue(GPTModel model)
{
    switch (model) {
    case GPTModel::gpt4:
        return QStringLiteral("gpt-4");
    case GPTModel::gpt3_5Turbo:
        // gpt3_5Turbo falls through to the return after the switch.
        break;
    }
    return QStringLiteral("gpt-3.5-turbo");
}

std::optional<GPTModel> fromRawValue(const QString &rawValue)
{
    if (rawValue == QLatin1String("gpt-3.5-turbo"))
        return GPTModel::gpt3_5Turbo;
    if (rawValue == QLatin1String("gpt-4"))
        return GPTModel::gpt4;
    return std::nullopt;
}

} // namespace gptmodels
