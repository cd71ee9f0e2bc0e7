// What reading a drawing file came to: why the file was refused ("line N: reason", empty when
// it was read), and the entities and objects it held that this program does not know, which
// the read skipped, counted by their DXF names; and how many records had a handle an earlier
// record already had, which were read under new handles.
#pragma once

#include <map>
#include <string>

struct DbDxfReadReport {
    std::wstring error;
    std::map<std::wstring, int> skipped;
    int renumbered = 0;

    int skippedCount() const;
};
