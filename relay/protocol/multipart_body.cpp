/*
 * Builds multipart/form-data bodies: makeBoundary() picks a delimiter absent from every part's
 * content, and buildMultipart() writes the parts between copies of it.
 */
#include "protocol/multipart_body.h"

#include <random>

namespace relay {

std::string makeBoundary(const std::vector<FormPart> &parts)
{
    thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    for (;;) {
        std::string boundary = "talvio-relay-";
        for (int i = 0; i < 32; ++i)
            boundary += digits[rng() % 16];
        bool clash = false;
        // Only the content is searched; a clash draws a new random boundary until one is found
        // that appears nowhere.
        for (const auto &p : parts)
            clash = clash || p.content.find(boundary) != std::string::npos;
        if (!clash)
            return boundary;
    }
}

std::string buildMultipart(const std::vector<FormPart> &parts, const std::string &boundary)
{
    std::size_t size = 0;
    // 256 bytes per part is a rough allowance for the delimiter and headers, so the body seldom
    // reallocates.
    for (const auto &p : parts)
        size += p.content.size() + 256;
    std::string body;
    body.reserve(size);
    for (const auto &p : parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + p.name + "\"";
        if (!p.filename.empty())
            body += "; filename=\"" + p.filename + "\"";
        body += "\r\n";
        // A Content-Type header is written whenever the part has a content type, with or without a
        // filename.
        if (!p.contentType.empty())
            body += "Content-Type: " + p.contentType + "\r\n";
        body += "\r\n";
        body += p.content;
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

} // namespace relay
