#pragma once

#include <QString>
#include <variant>

// The speech client's own refusals.
enum class AzureAPIError {
    invalidURL,      // the base URL does not parse
    invalidResponse, // the relay answered with a status outside 200 to 299
};

// No complete reply arrived: connection failure, timeout, truncated or oversized body.
struct TransportError {
    QString description;
};

// The audio could not be written to the temporary folder.
struct FileWriteError {
    QString description;
};

using SynthesisError = std::variant<AzureAPIError, TransportError, FileWriteError>;

// One line for the console.
QString describe(const SynthesisError &error);

// What synthesize hands back: the path of the written ".mp3" file, or why there is none.
class SynthesisResult {
public:
    static SynthesisResult success(QString filePath)
    {
        return SynthesisResult(std::move(filePath));
    }
    static SynthesisResult failure(SynthesisError error)
    {
        return SynthesisResult(std::move(error));
    }

    bool isSuccess() const { return std::holds_alternative<QString>(m_value); }
    // Empty on failure.
    QString filePath() const;
    // Only valid on failure.
    const SynthesisError &error() const { return std::get<SynthesisError>(m_value); }

private:
    explicit SynthesisResult(std::variant<QString, SynthesisError> value)
        : m_value(std::move(value))
    {}
    std::variant<QString, SynthesisError> m_value;
};
