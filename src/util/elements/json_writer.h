#pragma once

#include <string>

namespace glitzway::util {

class DataElement;

/// Which scalars of the String kind may be written: texts alone, or dates, characters and the rest as well.
enum class QuotedKinds { TextOnly, All };

/// Appends the element as JSON on one line, with a blank after each comma and colon.
void WriteJson(const DataElement& element, std::string& out, QuotedKinds kinds);

}  // namespace glitzway::util
