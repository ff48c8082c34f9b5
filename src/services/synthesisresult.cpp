/*
 * Turns a synthesis failure into one console line and reads the path out of a result. Both
 * functions branch only on which alternative the variant holds, so neither depends on how the
 * result was built.
 */
#include "services/synthesisresult.h"

namespace {
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
} // namespace

QString describe(const SynthesisError &error)
{
    // Every AzureAPIError except invalidURL, including invalidResponse, reads as a refusal.
    return std::visit(Overloaded{[](AzureAPIError apiError) {
                                     return apiError == AzureAPIError::invalidURL
                                                ? QStringLiteral("The relay URL is invalid.")
                                                : QStringLiteral("The relay refused the request.");
                                 },
                                 [](const TransportError &e) { return e.description; },
                                 [](const FileWriteError &e) { return e.description; }},
                      error);
}

QString SynthesisResult::filePath() const
{
    const QString *path = std::get_if<QString>(&m_value);
    return path ? *path : QString();
}
