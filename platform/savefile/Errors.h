#pragma once

#include <stdexcept>

namespace SaveFile {

// A stored value that cannot be read back as the type asked for (wrong type tag, malformed value).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace SaveFile
