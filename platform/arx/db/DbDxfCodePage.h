// Files before AC1021 (R2007) hold their texts in the code page their header names
// ($DWGCODEPAGE): a degree sign is one byte of ANSI_1252, a Chinese character two of ANSI_936.
// The reader keeps every value in UTF-8, so such a file's values are converted once, as read.
#pragma once

#include "AcDbDxfFiler.h"

#include <string>
#include <vector>

class DbDxfCodePage {
public:
    // The code page of a file with these header groups: none (UTF-8) from AC1021 on, for a file
    // that names no version, and for one whose texts are all UTF-8 already (as some programs
    // write whatever version they name; under a double-byte page only if one of them holds a
    // character of three bytes or more); else the page named, ANSI_1252 when it names none or
    // one this system cannot convert.
    explicit DbDxfCodePage(const std::vector<AcDbDxfGroup>& groups);

    // Converts each value to UTF-8; a byte the code page has no character for reads as U+FFFD. A
    // double-byte character parted between two pieces of a long text reads whole in the second.
    void toUtf8(std::vector<AcDbDxfGroup>& groups) const;

private:
    // The iconv name of the file's code page, null for UTF-8.
    const char* mEncoding = nullptr;
};
