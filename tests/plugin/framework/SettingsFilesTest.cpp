// The two settings files by version: what each reader returns, says, and leaves in the target.
#include "FrameworkFixture.h"

#include "CTov_FileLyr.h"
#include "CTov_FilePre.h"

// Adds nothing to FrameworkFixture; the tests below use its file(), app() and transcript()
// helpers.
class SettingsFiles : public FrameworkFixture {};

TEST_F(SettingsFiles, VersionsOtherThanThreeLeaveTheDefaultsAndAreReportedAsTheSystemSays)
{
    // One row per header: the result each reader must return and a text its report must contain; a
    // null parameter report means the parameter reader must write nothing.
    struct Case {
        const char* header;
        int layerResult;
        const wchar_t* layerReport;
        int parameterResult;
        const wchar_t* parameterReport;
    };
    const Case cases[] = {
        { "VER 3.5", 0, L"***图层设置文件版本高于当前系统能够读取版本,采用缺省图层参数***", 0, nullptr },
        { "VER 2.0", 0, L"图层设置文件版本低于当前系统能够读取版本，采用缺省图层参数！", 0,
            L"绘图参数文件版本低于当前系统能够读取版本，采用缺省绘图参数！" },
        { "HEAD 3.0", 0, L"文件头没有版本信息或版本信息错误！", 0, L"文件头没有版本信息或版本信息错误！" },
    };
    const CTov_DrawSettings defaults;
    for (const Case& c : cases) {
        // Fourteen records of 1 follow the header, and 1 is a valid colour and parameter, so
        // targets still equal to the defaults show that no record was applied.
        const std::string body = std::string(c.header) + "\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n";
        // Cleared before each reader so the search sees only that reader's report.
        app().transcript().clear();
        // A fresh target per case, shared by both readers, so the final checks cover what either
        // one wrote.
        CTov_DrawSettings settings;
        CTov_FileLyr layers;
        layers.m_pSettings = &settings;
        layers.SetPath(file("a.lyr", body).wstring().c_str());
        EXPECT_EQ(layers.Read(), c.layerResult) << c.header;
        EXPECT_NE(transcript().find(c.layerReport), std::wstring::npos) << c.header;

        app().transcript().clear();
        CTov_FilePre parameters;
        parameters.m_pSettings = &settings;
        parameters.SetPath(file("a.pre", body).wstring().c_str());
        EXPECT_EQ(parameters.Read(), c.parameterResult) << c.header;
        // For VER 3.5 only the layer reader reports; the parameter reader returns 0 silently.
        if (c.parameterReport == nullptr)
            EXPECT_EQ(transcript(), L"") << c.header;
        else
            EXPECT_NE(transcript().find(c.parameterReport), std::wstring::npos) << c.header;
        EXPECT_TRUE(std::equal(std::begin(settings.m_colors), std::end(settings.m_colors), defaults.m_colors));
        EXPECT_TRUE(std::equal(std::begin(settings.m_params), std::end(settings.m_params), defaults.m_params));
    }
}

TEST_F(SettingsFiles, AMissingFileIsNoFailureWorthAWord)
{
    CTov_FileLyr layers;
    layers.SetPath(file("missing.lyr").wstring().c_str());
    EXPECT_EQ(layers.Read(), 0);
    CTov_FilePre parameters;
    // An empty path behaves like a missing file: result 0 and, as checked next, no report.
    parameters.SetPath(L"");
    EXPECT_EQ(parameters.Read(), 0);
    EXPECT_EQ(transcript(), L"");
}

// Every layer the file does not give a colour of 1 to 256 is colour 7: a bad record (not an
// integer, or more than one), a colour out of range, and the layers a short file never reaches.
TEST_F(SettingsFiles, LayersWithoutAGoodColourAreColourSeven)
{
    // No target is set, so the colours are read back from m_ownSettings.
    CTov_FileLyr layers;
    // Records fill layers in order: red and 1 2 are bad, 0, -3 and 257 are out of range, 3, 256,
    // 1, 2 and 4 are kept, and layers 11 to 14 get no record.
    layers.SetPath(file("bad.lyr", "VER 3.0\nred\n1 2\n3\n0\n-3\n257\n256\n1\n2\n4\n").wstring().c_str());
    ASSERT_EQ(layers.Read(), 1);
    const std::int32_t expected[] = { 7, 7, 7, 3, 7, 7, 7, 256, 1, 2, 4, 7, 7, 7, 7 };
    for (int i = 0; i < CTov_DrawSettings::kLayerCount; ++i)
        EXPECT_EQ(layers.m_ownSettings.m_colors[i], expected[i]) << "layer " << i;
}

TEST_F(SettingsFiles, ParametersNotAboveZeroKeepTheirDefaults)
{
    CTov_FilePre parameters;
    parameters.SetPath(file("a.pre", "VER 3.0\n2.5\n0\n-1\n6\nx\n0.7\n").wstring().c_str());
    ASSERT_EQ(parameters.Read(), 1);
    // The 0, -1 and x records are not numbers above zero, so they leave defaults in place; the
    // doubles are compared exactly.
    const double expected[] = { 4.0, 2.5, 4.0, 6.0, 25.0, 0.7, 0.85 };
    for (int i = 0; i < CTov_DrawSettings::kParameterCount; ++i)
        EXPECT_EQ(parameters.m_ownSettings.m_params[i], expected[i]) << "parameter " << i + 1;
}

// A file whose bytes are no text leaves every default in force and stops nothing.
TEST_F(SettingsFiles, AFileThatIsNoTextLeavesTheDefaults)
{
    const CTov_DrawSettings defaults;
    // The two records of 2 before the bad byte are valid, yet the defaults stay, so nothing is
    // applied in part.
    const std::string body = "VER 3.0\n2\n2\n\xff\x41\n2\n";
    CTov_DrawSettings settings;
    CTov_FileLyr layers;
    layers.m_pSettings = &settings;
    layers.SetPath(file("a.lyr", body).wstring().c_str());
    EXPECT_EQ(layers.Read(), 0);
    CTov_FilePre parameters;
    parameters.m_pSettings = &settings;
    parameters.SetPath(file("a.pre", body).wstring().c_str());
    EXPECT_EQ(parameters.Read(), 0);
    EXPECT_TRUE(std::equal(std::begin(settings.m_colors), std::end(settings.m_colors), defaults.m_colors));
    EXPECT_TRUE(std::equal(std::begin(settings.m_params), std::end(settings.m_params), defaults.m_params));
}
