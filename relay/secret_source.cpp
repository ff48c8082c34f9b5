/*
 * Reads one upstream credential at start. A configured key file takes precedence over the
 * environment, and it is checked with stat before it is opened: a path that cannot be stat'ed, one
 * that is not a regular file, or one with any group or other permission bit gives an error and no
 * value. The value from either source is trimmed.
 */
#include "secret_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace relay {

namespace {

std::string trimmed(std::string s)
{
    // Trailing newlines, carriage returns, spaces and tabs are removed, so "key\r\n" becomes
    // "key"; at the front only spaces and tabs are stripped.
    while (!s.empty() &&
           (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t'))
        ++start;
    return s.substr(start);
}

} // namespace

Secret readSecret(const std::string &keyFile, const char *envName)
{
    if (!keyFile.empty()) {
        struct stat st {};
        if (::stat(keyFile.c_str(), &st) != 0)
            return {{}, "cannot read key file " + keyFile};
        if (!S_ISREG(st.st_mode))
            return {{}, "key file " + keyFile + " is not a regular file"};
        if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            return {{}, "key file " + keyFile + " must be readable by its owner only (chmod 600)"};
        std::ifstream in(keyFile, std::ios::binary);
        if (!in)
            return {{}, "cannot read key file " + keyFile};
        std::stringstream ss;
        ss << in.rdbuf();
        return {trimmed(ss.str()), {}};
    }
    if (const char *value = std::getenv(envName))
        return {trimmed(value), {}};
    return {};
}

} // namespace relay
