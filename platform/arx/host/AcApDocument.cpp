// A new drawing is titled as the host titles its unsaved drawings.
#include "AcApDocument.h"

#include "AcDbDatabase.h"

#include "HostPaths.h"

#include <algorithm>

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName, int untitledNumber)
    : mDatabase(std::move(database)), mUntitledNumber(untitledNumber)
{
    // This runs after mUntitledNumber is set, because an untitled document's title is built from
    // it.
    setFileName(fileName);
}

void AcApDocument::setFileName(const std::wstring& fileName)
{
    mFileName = fileName;
    // A named document takes the last component of its path as its title.
    mTitle = mFileName.empty() ? L"Drawing" + std::to_wstring(mUntitledNumber) + L".dwg"
                               : HostPaths::fromPath(HostPaths::toPath(mFileName).filename());
}

AcApDocument::~AcApDocument() = default;

bool AcApDocument::viewWindow(double lower[2], double upper[2]) const
{
    if (!mHasView)
        return false;
    lower[0] = mView[0];
    lower[1] = mView[1];
    upper[0] = mView[2];
    upper[1] = mView[3];
    return true;
}

void AcApDocument::setViewWindow(double x0, double y0, double x1, double y1)
{
    // The corners are sorted so that lower and upper come out right whatever order the points
    // arrive in: (5,1) and (2,4) give lower (2,1) and upper (5,4).
    mView[0] = std::min(x0, x1);
    mView[1] = std::min(y0, y1);
    mView[2] = std::max(x0, x1);
    mView[3] = std::max(y0, y1);
    mHasView = true;
}
