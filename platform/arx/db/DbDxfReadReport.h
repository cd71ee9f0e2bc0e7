// What reading a drawing file came to: why the file was refused ("line N: reason", empty when
// it was read), and the entities and objects it held that this program does not know, which
// the read skipped, counted by their DXF names.
#pragma once

#include <map>
#include <string>

struct DbDxfReadReport {
    std::wstring error;
    std::map<std::wstring, int> skipped;

    int skippedCount() const;
};
