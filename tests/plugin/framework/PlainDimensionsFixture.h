// Each test starts with a new drawing set up as a drawing run sets it up, a plain dimension style
// current (scale factor 1, no decimals beyond the one the system gives) and a drawer of entities.
#pragma once

#include "CTov_DrawEntity.h"
#include "CTov_InitDraw.h"
#include "FrameworkFixture.h"

class PlainDimensionsFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        CTov_InitDraw setup;
        ASSERT_EQ(setup.Run(), 1);
        AcDbObjectId id;
        ASSERT_EQ(mDraw.CreateDimStyle(L"DIM10", 1.0, id), 1);
        ASSERT_EQ(db()->setDimstyle(id), Acad::eOk);
    }

    CTov_DrawEntity mDraw;
};
