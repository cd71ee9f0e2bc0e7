// The command line: printing, alerts and message boxes, system variables, the command stack
// and the document manager's resource handles and reactors.
#include "HostFixture.h"

#include "AcDbHostApplicationServices.h"
#include "AcDbLayerTable.h"
#include "AcDbLayerTableRecord.h"
#include "CException.h"
#include "WinUser.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// Adds nothing to HostFixture; it gives these tests their own suite name.
class CommandLineTest : public HostFixture {};

// A command body that does nothing, for tests that only need a registered command; addCommand
// refuses a null function.
void noop() {}

TEST_F(CommandLineTest, PrintfFormatsWideAndNarrowTextAndNumbersInOrder)
{
    CString name(L"盖梁");
    // The expected transcript shows each conversion: 2.0 / 3.0 = 0.6666… prints with three
    // decimals as 0.667, and "ab" in a field of five is right-aligned as "   ab".
    acutPrintf(L"\n%s=%d %.3f [%5s] %S", name, 42, 2.0 / 3.0, "ab", L"宽");
    // %% yields one percent sign, and the second call continues the same line because printf adds
    // no newline of its own.
    acutPrintf(L" 100%%");
    EXPECT_EQ(transcript(), L"\n盖梁=42 0.667 [   ab] 宽 100%");
}

TEST_F(CommandLineTest, AlertsAndMessageBoxesAreLoggedAndAnsweredFromTheScript)
{
    // The script answers the box captioned 数据错误 with No, so the YESNO box below returns IDNO; the
    // box captioned 角度错误 has no scripted answer, and the test expects IDOK for it.
    mBoxes->AddScript(L"数据错误=No");
    EXPECT_EQ(acedAlert(L"无足够的内存"), RTNORM);
    EXPECT_EQ(MessageBox(adsw_acadDocWnd(), L"长度错误", L"数据错误", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(adsw_acadMainWnd(), L"角度", L"角度错误", MB_OK | MB_ICONINFORMATION), IDOK);
    // Each alert or box leaves a "[caption] text" entry, and acedAlert's entry carries the caption
    // cadhost; comparing where the three entries are found checks that the log keeps call order.
    const std::wstring t = transcript();
    const std::size_t a = t.find(L"[cadhost] 无足够的内存");
    const std::size_t b = t.find(L"[数据错误] 长度错误");
    const std::size_t c = t.find(L"[角度错误] 角度");
    ASSERT_NE(a, std::wstring::npos);
    ASSERT_NE(b, std::wstring::npos);
    ASSERT_NE(c, std::wstring::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST_F(CommandLineTest, SystemVariablesHaveTypesDefaultsAndLimits)
{
    // One expected default per variable; "osmode" is written in lower case to check that lookup
    // ignores case.
    struct Case {
        const wchar_t* name;
        short type;
        double initial;
    };
    for (const Case& c : {Case{L"CMDECHO", RTSHORT, 1}, Case{L"osmode", RTSHORT, 4133}, Case{L"SORTENTS", RTSHORT, 127},
                          Case{L"LTSCALE", RTREAL, 1.0}, Case{L"PDMODE", RTSHORT, 0}}) {
        resbuf rb{};
        ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM) << HostPaths::narrowPath(c.name);
        EXPECT_EQ(rb.restype, c.type);
        // resval is a union, so the member is chosen by the expected type; both sides compare as
        // double, so one check covers short and real values.
        EXPECT_EQ(c.type == RTSHORT ? rb.resval.rint : rb.resval.rreal, c.initial);
    }

    // OSMODE gains and loses the snap-suppression value as the library switches it.
    resbuf value{};
    value.restype = RTSHORT;
    // 35 | 16384 = 16419, because 35 shares no bits with 16384; reading 16419 back shows the set
    // keeps both parts.
    value.resval.rint = 35 | 16384;
    EXPECT_EQ(acedSetVar(L"OSMODE", &value), RTNORM);
    resbuf back{};
    acedGetVar(L"OSMODE", &back);
    EXPECT_EQ(back.resval.rint, 16419);

    // LTSCALE lives in the working database.
    value.restype = RTREAL;
    value.resval.rreal = 4.0;
    EXPECT_EQ(acedSetVar(L"LTSCALE", &value), RTNORM);
    // The set writes through to the database object, not to a separate copy held by the command
    // line.
    EXPECT_EQ(db()->ltscale(), 4.0);

    struct Refusal {
        const wchar_t* name;
        short type;
        double value;
        int status;
    };
    // An unknown name gives RTERROR, while a known name with a wrong type or a refused value gives
    // RTREJ: setting CDATE, CMDECHO at 2 or as a real, LTSCALE at zero, and SORTENTS at 128.
    for (const Refusal& r : {Refusal{L"NOSUCHVAR", RTSHORT, 0, RTERROR}, Refusal{L"CDATE", RTREAL, 1.0, RTREJ},
                             Refusal{L"CMDECHO", RTSHORT, 2, RTREJ}, Refusal{L"CMDECHO", RTREAL, 0, RTREJ},
                             Refusal{L"LTSCALE", RTREAL, 0.0, RTREJ}, Refusal{L"SORTENTS", RTSHORT, 128, RTREJ}}) {
        resbuf rb{};
        rb.restype = r.type;
        // Only the union member that matches restype is filled.
        if (r.type == RTSHORT)
            rb.resval.rint = static_cast<short>(r.value);
        else
            rb.resval.rreal = r.value;
        EXPECT_EQ(acedSetVar(r.name, &rb), r.status) << HostPaths::narrowPath(r.name);
    }
    // LTSCALE is still 4.0, so the refused zero never reached the database.
    EXPECT_EQ(db()->ltscale(), 4.0);
}

TEST_F(CommandLineTest, CdateIsTodayAsYearMonthDayDotTime)
{
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"CDATE", &rb), RTNORM);
    ASSERT_EQ(rb.restype, RTREAL);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the POSIX thread-safe form, filling the local tm supplied here.
    localtime_r(&t, &tm);
    // year * 10000 + month * 100 + day gives a YYYYMMDD number; the tolerance of 1 allows midnight
    // to pass between the two reads.
    const double day = (tm.tm_year + 1900) * 10000.0 + (tm.tm_mon + 1) * 100.0 + tm.tm_mday;
    EXPECT_NEAR(std::floor(rb.resval.rreal), day, 1.0);
    // The fraction carries the time of day after the dot, with the hour first, so even 23:59:59
    // gives .235959, which stays below 0.24.
    EXPECT_LT(rb.resval.rreal - std::floor(rb.resval.rreal), 0.24);
}

TEST_F(CommandLineTest, ClayerNamesAnExistingLayerOnly)
{
    resbuf rb{};
    rb.restype = RTSTR;
    // rstring is declared non-const, so the literal needs the cast.
    rb.resval.rstring = const_cast<ACHAR*>(L"NOSUCH");
    EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTREJ);
    resbuf current{};
    ASSERT_EQ(acedGetVar(L"CLAYER", &current), RTNORM);
    // The refused set leaves the current layer at "0".
    EXPECT_EQ(std::wstring(current.resval.rstring), L"0");
    // The caller owns the string that acedGetVar returned and releases it with free.
    std::free(current.resval.rstring);
}

TEST_F(CommandLineTest, CommandStackRefusesDuplicatesAndFindsTheNewestGroupFirst)
{
    AcEdCommandStack& stack = app().commandStack();
    // Names compare without regard to case. A second global or local name that matches one already
    // in the group is refused, and so is a name with a space or a null function.
    EXPECT_EQ(stack.addCommand(L"G1", L"ONE", L"UN", 0, noop), Acad::eOk);
    EXPECT_EQ(stack.addCommand(L"G1", L"one", L"OTHER", 0, noop), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"G1", L"TWO", L"un", 0, noop), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"G1", L"BAD NAME", L"X", 0, noop), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"G1", L"NOFUNC", L"NF", 0, nullptr), Acad::eInvalidInput);
    AcEdCommand* newer = nullptr;
    // Another group may reuse the name ONE. The last argument receives the created command so that
    // lookups can be compared against it.
    EXPECT_EQ(stack.addCommand(L"G2", L"ONE", L"UN2", ACRX_CMD_TRANSPARENT, noop, nullptr, -1, nullptr, &newer), Acad::eOk);
    // The global lookup finds the newest group's command first.
    EXPECT_EQ(stack.lookupGlobalCmd(L"one"), newer);
    // The local name UN still resolves to G1's command.
    EXPECT_EQ(std::wstring(stack.lookupTyped(L"UN")->groupName()), L"G1");
    EXPECT_EQ(stack.removeCmd(L"G2", L"ONE"), Acad::eOk);
    // Removing G2's command makes G1's command visible again.
    EXPECT_EQ(std::wstring(stack.lookupGlobalCmd(L"ONE")->groupName()), L"G1");
    // Group names also ignore case, so "g1" removes G1 and a second removal finds nothing.
    EXPECT_EQ(stack.removeGroup(L"g1"), Acad::eOk);
    EXPECT_EQ(stack.removeGroup(L"G1"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeGroup(L"G2"), Acad::eOk);
    EXPECT_EQ(stack.lookupTyped(L"ONE"), nullptr);
}

// A command that ends with the invalid-argument failure fails: the caller gets the error status
// and the command line says so, with what failed; the next command runs as usual.
TEST_F(CommandLineTest, ACommandEndedByTheInvalidArgumentFailureIsReportedAsFailed)
{
    AcEdCommandStack& stack = app().commandStack();
    // The lambda throws the invalid-argument exception out of the command body.
    ASSERT_EQ(stack.addCommand(L"G1", L"FAILS", L"FAILS", 0, [] { AfxThrowInvalidArgException(); }), Acad::eOk);
    ASSERT_EQ(stack.addCommand(L"G1", L"NOOP", L"NOOP", 0, noop), Acad::eOk);
    EXPECT_EQ(app().runCommand(L"FAILS"), RTERROR);
    EXPECT_NE(transcript().find(L"Command FAILS failed: invalid argument\n"), std::wstring::npos)
        << HostPaths::narrowPath(transcript());
    // A command run after the failure still returns RTNORM.
    EXPECT_EQ(app().runCommand(L"NOOP"), RTNORM);
    EXPECT_EQ(stack.removeGroup(L"G1"), Acad::eOk);
}

TEST_F(CommandLineTest, ResourceHandlesPopInReverseAndAnEmptyPopFails)
{
    AcApDocManager* dm = acDocManager;
    // Distinct arbitrary values, compared by the test only as identities.
    auto* a = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x10});
    auto* b = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x20});
    dm->pushResourceHandle(a);
    dm->pushResourceHandle(b);
    // The handle pushed last is the one reported, and pops restore the handles in reverse order.
    EXPECT_EQ(dm->resourceHandle(), b);
    EXPECT_TRUE(dm->popResourceHandle());
    EXPECT_EQ(dm->resourceHandle(), a);
    EXPECT_TRUE(dm->popResourceHandle());
    // Popping from an empty stack returns false instead of failing.
    EXPECT_FALSE(dm->popResourceHandle());
}

TEST_F(CommandLineTest, WorkingDatabaseFollowsTheCurrentDocument)
{
    AcApDocument* doc = curDoc();
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), doc->database());
    // The fixture's first document carries the title Drawing1.dwg.
    EXPECT_STREQ(doc->docTitle(), L"Drawing1.dwg");
    // newDocument makes its document current and working, but the count stays at 1. Unlike
    // addDocument in the next test, it replaces the current document instead of adding one beside
    // it.
    AcApDocument* next = acDocManager->newDocument();
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), next->database());
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

// Drawings open side by side: each new untitled one takes the first free number, the working
// database follows the one made current, and closing the current one makes the last made of
// the others current.
TEST_F(CommandLineTest, DocumentsOpenBesideEachOther)
{
    AcApDocManager* dm = acDocManager;
    AcApDocument* first = curDoc();
    // Each addDocument appends to the list in order and becomes current, as the curDoc check
    // shows.
    AcApDocument* second = dm->addDocument();
    AcApDocument* third = dm->addDocument();
    EXPECT_EQ(dm->documentCount(), 3);
    EXPECT_EQ(dm->documents(), (std::vector<AcApDocument*>{first, second, third}));
    EXPECT_STREQ(second->docTitle(), L"Drawing2.dwg");
    EXPECT_STREQ(third->docTitle(), L"Drawing3.dwg");
    EXPECT_EQ(curDoc(), third);

    EXPECT_EQ(dm->activateDocument(first), Acad::eOk);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), first->database());
    // A null document is refused and the current document stays first.
    EXPECT_EQ(dm->activateDocument(nullptr), Acad::eInvalidInput);
    EXPECT_EQ(curDoc(), first);

    second->setFileName(L"/drawings/cap.dxf");
    // Once a file name is set, the title is that file's name without its directory.
    EXPECT_STREQ(second->docTitle(), L"cap.dxf");
    dm->closeDocument(third);
    // Titles in use at this point are Drawing1 (first) and cap.dxf (second), and Drawing3 is
    // closed. That leaves 2 and 3 free, and the lowest free number, 2, is taken.
    EXPECT_STREQ(dm->addDocument()->docTitle(), L"Drawing2.dwg") << "the number of the saved and the closed one";
    dm->closeDocument(curDoc());
    // The remaining documents are first and second; second was made later, so it becomes current.
    EXPECT_EQ(curDoc(), second);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), second->database());
    dm->closeDocument(first);
    EXPECT_EQ(dm->documents(), std::vector<AcApDocument*>{second});
}

TEST_F(CommandLineTest, ClassDictionaryKnowsTheDatabaseClasses)
{
    AcRxClassDictionary* classes = acrxClassDictionary;
    ASSERT_NE(classes, nullptr);
    // at() looks a class up by name and create() makes a new instance of it; the test owns that
    // instance and deletes it.
    AcRxClass* wipeout = classes->at(L"AcDbWipeout");
    ASSERT_NE(wipeout, nullptr);
    AcRxObject* made = wipeout->create();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->isA()->name(), L"AcDbWipeout");
    delete made;
    EXPECT_EQ(classes->at(L"AcDbNoSuchThing"), nullptr);
    // The registry globals that modules use are set up by the host.
    EXPECT_NE(acrxDynamicLinker, nullptr);
    EXPECT_NE(acedRegCmds, nullptr);
}

} // namespace
