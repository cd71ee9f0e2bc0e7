// The kind of value each DXF group code holds, and whether a value read from a file is one:
// a real must be a finite number and an integer a whole number (one outside the range of its
// field reads as that field's default, as a damaged file's numbers always have).
#pragma once

#include "AcDbDxfFiler.h"

#include <string>
#include <string_view>

namespace DbDxfGroupValues {

// Empty when the group's code can hold its value, else why not ("'abc' is not a number
// (group code 10)").
std::wstring problem(const AcDbDxfGroup& group);

// The value without the blanks (spaces, tabs) around it.
std::string_view trimmed(const std::string& value);

// Whether a line holds bytes no line of text has (control characters other than the tab).
bool holdsControlBytes(const std::string& line);

// A value as the messages quote it: at most a few dozen characters, control bytes and what is
// not UTF-8 as '?'.
std::wstring quoted(const std::string& value);

} // namespace DbDxfGroupValues
