/*
 * Scores a transcript against a reference by splitting both into lower-case words, computing the
 * word-level Levenshtein distance between them, and dividing by the reference's word count.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace relaytest {

// Lower-case words of a text (letters, digits and apostrophes), for scoring transcripts.
inline std::vector<std::string> words(const std::string &text)
{
    std::vector<std::string> out;
    std::string w;
    // The appended space flushes the last word without a separate check after the loop.
    for (char c : text + " ") {
        // The unsigned char cast keeps bytes above 127 valid for isalnum; in the default C locale
        // such bytes count as separators.
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

// Word-level edit distance between reference and hypothesis.
inline std::size_t wordErrors(const std::string &reference, const std::string &hypothesis)
{
    const auto r = words(reference), h = words(hypothesis);
    // Two rows of the edit table suffice: prev holds row i-1 and cur row i, and row 0 costs j
    // insertions.
    std::vector<std::size_t> prev(h.size() + 1), cur(h.size() + 1);
    for (std::size_t j = 0; j <= h.size(); ++j)
        prev[j] = j;
    for (std::size_t i = 1; i <= r.size(); ++i) {
        cur[0] = i;
        for (std::size_t j = 1; j <= h.size(); ++j)
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (r[i - 1] != h[j - 1])});
        std::swap(prev, cur);
    }
    return prev[h.size()];
}

// Word errors over the reference's length.
inline double wordErrorRate(const std::string &reference, const std::string &hypothesis)
{
    const std::size_t n = words(reference).size();
    // An empty reference scores 0 even when the hypothesis has words.
    return n == 0 ? 0 : double(wordErrors(reference, hypothesis)) / double(n);
}

} // namespace relaytest
