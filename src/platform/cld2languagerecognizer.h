#pragma once

#include "platform/languagerecognizer.h"

#include <functional>

// CLD2, with a fallback for short texts that CLD2 cannot call reliably (it reads "你好" as
// unreliable English): when most letters are Han characters and there is no kana or hangul, the
// text is Chinese, traditional when converting it to simplified script changes it.
class Cld2LanguageRecognizer : public LanguageRecognizer {
public:
    // toSimplified converts a text from traditional to simplified script (or returns it unchanged
    // when it cannot).
    explicit Cld2LanguageRecognizer(std::function<QString(const QString &)> toSimplified);

    std::optional<QString> dominantLanguage(const QString &text) const override;

private:
    std::function<QString(const QString &)> m_toSimplified;
};
