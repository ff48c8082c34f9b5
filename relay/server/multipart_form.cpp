/*
 * Splits a multipart/form-data body into FormPart records. The boundary is read from the
 * Content-Type parameters, then the body is walked one delimiter at a time: each part's header
 * block is parsed for its name, filename and content type, and the bytes up to the next
 * CRLF-delimiter become its content. The helpers work on string_views into the caller's strings,
 * so nothing is copied until a value is kept. Parsing returns true at the closing "--" and false
 * at any malformed step; parts pushed before a failure stay in the vector.
 */
#include "server/multipart_form.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace relay {

namespace {

// Each byte passes through unsigned char, so bytes above 127 never reach tolower as negative
// values.
std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips only spaces and tabs from both ends; CR and LF are left in place.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The value of parameter `name` in a header value such as `form-data; name="file"`.
std::string parameter(std::string_view header, const std::string &name)
{
    std::size_t at = 0;
    // Only text after a ';' is searched, so the leading token (form-data) is never taken as a
    // parameter. Names are compared lower-cased, so `name` must be passed in lower case.
    while ((at = header.find(';', at)) != std::string_view::npos) {
        ++at;
        std::string_view rest = trim(header.substr(at));
        const auto eq = rest.find('=');
        if (eq == std::string_view::npos)
            continue;
        // Example: in `form-data; name="file"; filename="a.wav"`, looking up "filename" skips `
        // name="file"` because its key is "name", then matches the next segment.
        if (lower(trim(rest.substr(0, eq))) != name)
            continue;
        std::string_view value = trim(rest.substr(eq + 1));
        // A quoted value runs to the next quote, or to the end of the header if none follows. An
        // unquoted value ends at the next ';', so `boundary=abc; charset=x` gives `abc`.
        if (!value.empty() && value.front() == '"') {
            const auto close = value.find('"', 1);
            return std::string(value.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        }
        return std::string(value.substr(0, value.find(';')));
    }
    // Empty when the parameter is absent, which callers cannot tell apart from an empty value.
    return {};
}

} // namespace

bool parseMultipartForm(const std::string &contentType, const std::string &body,
                        std::vector<FormPart> &parts, std::size_t maxParts)
{
    const std::string boundary = parameter(contentType, "boundary");
    // A boundary that is missing, or longer than 200 bytes, fails before the body is searched.
    if (boundary.empty() || boundary.size() > 200)
        return false;
    const std::string delimiter = "--" + boundary;
    std::string_view rest(body);
    // Anything before the first delimiter (a preamble) is skipped.
    auto start = rest.find(delimiter);
    if (start == std::string_view::npos)
        return false;
    rest.remove_prefix(start + delimiter.size());
    // Later delimiters must begin a line, so each part's content stops before the CRLF that
    // precedes "--" and the boundary.
    const std::string next = "\r\n" + delimiter;
    for (;;) {
        // After a delimiter, "--" closes the form and CRLF opens another part; anything else is
        // malformed.
        if (rest.substr(0, 2) == "--")
            return true; // closing delimiter
        if (rest.substr(0, 2) != "\r\n")
            return false;
        rest.remove_prefix(2);
        const auto headersEnd = rest.find("\r\n\r\n");
        if (headersEnd == std::string_view::npos)
            return false;
        std::string_view headers = rest.substr(0, headersEnd);
        rest.remove_prefix(headersEnd + 4);
        const auto end = rest.find(next);
        // Fails when no further delimiter follows, or when the vector already holds maxParts
        // entries, including any the caller put there beforehand.
        if (end == std::string_view::npos || parts.size() >= maxParts)
            return false;
        FormPart part;
        // `at <= size` lets the last header line be read even though it has no trailing CRLF.
        // After that line, `at` becomes size + 2 and the loop ends.
        for (std::size_t at = 0; at <= headers.size();) {
            auto eol = headers.find("\r\n", at);
            if (eol == std::string_view::npos)
                eol = headers.size();
            std::string_view line = headers.substr(at, eol - at);
            at = eol + 2;
            const auto colon = line.find(':');
            if (colon == std::string_view::npos)
                continue;
            const std::string name = lower(trim(line.substr(0, colon)));
            const std::string_view value = trim(line.substr(colon + 1));
            // Header names are matched lower-cased. A repeated header overwrites the values taken
            // from an earlier one.
            if (name == "content-disposition") {
                part.name = parameter(value, "name");
                part.filename = parameter(value, "filename");
            } else if (name == "content-type") {
                part.contentType = std::string(value);
            }
        }
        part.content = std::string(rest.substr(0, end));
        parts.push_back(std::move(part));
        // Skips the CRLF and the delimiter, leaving `rest` at the "--" or CRLF that the next pass
        // checks.
        rest.remove_prefix(end + next.size());
    }
}

} // namespace relay
