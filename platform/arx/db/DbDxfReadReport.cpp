/*
 * Totals the skipped records over every DXF name the report counts.
 */
#include "DbDxfReadReport.h"

int DbDxfReadReport::skippedCount() const
{
    int count = 0;
    for (const auto& [name, n] : skipped)
        count += n;
    return count;
}
