#pragma once

#include <QString>

// Texts looked up by a key rather than by their English wording. A language without an entry
// gets the English text.
namespace localisedtexts {

// An example answer to "What was the Woodstock music festival in 1969 all about?".
QString woodstockDescription();

} // namespace localisedtexts
