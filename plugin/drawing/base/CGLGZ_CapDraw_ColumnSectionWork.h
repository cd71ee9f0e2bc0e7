// What one column section of either drawing is drawn from: the cut, the bars it meets (heights
// in mm above the section's bottom) and where its outline stands (drawing units of the section
// scale).
#pragma once

#include "CGLGZ_CapDraw.h"

#include <vector>

struct CGLGZ_CapDraw::ColumnSectionWork {
    AcGePoint3d origin;
    int code = 0;
    ColumnSectionCut cut;
    double s2 = 40.0;
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    AcGeDoubleArray xs;
    // A bar the cut meets: its number, its height and its column text ('1' where it lies).
    struct Bar {
        int number = 0;
        double height = 0.0;
        CString columns;
    };
    std::vector<Bar> bars;
    // A strengthening bar: its bar column and its height.
    struct Dot {
        int column = 0;
        double height = 0.0;
    };
    std::vector<Dot> strengthening;
    // The arrangement tables' rows, the row next to the section first: one letter (or a blank)
    // a bar column.
    std::vector<CString> upperRows;
    std::vector<CString> lowerRows;
    // The leg of the closed stirrups round the outer bar columns nearest those columns, at the
    // left face (0) and the right one (1), once such a stirrup is drawn: the side bars stand
    // inside it.
    bool faceLegDrawn[2] = { false, false };
    double faceLeg[2] = { 0.0, 0.0 };

    // A closed stirrup round bar columns lo to hi (0-based) with its legs at xL and xR.
    void NoteStirrupLegs(int lo, int hi, double xL, double xR)
    {
        if (lo == 0 && (!faceLegDrawn[0] || xL > faceLeg[0])) {
            faceLegDrawn[0] = true;
            faceLeg[0] = xL;
        }
        if (hi == xs.length() - 1 && (!faceLegDrawn[1] || xR < faceLeg[1])) {
            faceLegDrawn[1] = true;
            faceLeg[1] = xR;
        }
    }

    double Y(double height) const { return bottom + height / s2; }
    bool In(const Bar& bar, int column) const
    {
        return column < bar.columns.GetLength() && bar.columns[column] == L'1';
    }
};
